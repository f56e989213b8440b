#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gloamrun {

// Runs of values, one for each key, laid end to end in one array. Keys are small and dense, so they index directly.
// Once it is filled, any number of jobs may read it.
template <class T>
class NativeHashMapArray {
public:
    // Throws for a key that is negative or was pushed before.
    void Push(int key, std::span<const T> values)
    {
        if (key < 0 || RunOf(key).IsPushed)
            throw std::invalid_argument("The frame key " + std::to_string(key) + " is negative or repeated");
        if (key >= std::ssize(m_Runs))
            m_Runs.resize(key + 1);
        m_Runs[key] = {m_Values.size(), values.size(), true};
        m_Values.insert(m_Values.end(), values.begin(), values.end());
    }

    // All zero for an absent key, and for an index outside the key's run.
    T TryGetValue(int key, int index) const
    {
        const Run run = RunOf(key);
        return static_cast<size_t>(index) < run.Length ? m_Values[run.Start + index] : T{};
    }

private:
    struct Run {
        size_t Start = 0;
        size_t Length = 0;
        bool IsPushed = false;
    };

    Run RunOf(int key) const { return static_cast<size_t>(key) < m_Runs.size() ? m_Runs[key] : Run{}; }

    std::vector<Run> m_Runs;
    std::vector<T> m_Values;
};

} // namespace Gloamrun
