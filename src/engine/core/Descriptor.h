#pragma once

#include <unistd.h>

namespace Engine {

// Closes a file, folder or socket of the operating system. A negative number stands for one that failed to open.
class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    ~Descriptor()
    {
        if (m_Number >= 0)
            close(m_Number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return m_Number; }

private:
    int m_Number;
};

} // namespace Engine
