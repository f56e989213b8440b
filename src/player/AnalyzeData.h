#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// One named counter. Recording replaces a flag or a text and adds to a tally.
template <class T>
struct AnalyzeValue {
    T Value{};
    KeptFields Kept;
    FIELDS(Value, Kept)

    Signal<const T&> OnValueChanged;

    void Modify(const T& value)
    {
        if constexpr (std::same_as<T, int>)
            Value = static_cast<int>(std::clamp<int64_t>(int64_t{Value} + value, INT32_MIN, INT32_MAX));
        else
            Value = value;
        OnValueChanged(T(Value));
    }
};

using AnalyzeBoolValue = AnalyzeValue<bool>;
using AnalyzeIntValue = AnalyzeValue<int>;
using AnalyzeStringValue = AnalyzeValue<std::string>;

// The player's flags, tallies and texts, which story gates, achievements and leaderboards read and watch.
// Reports to the analytics services are in online/AnalyticsEvents.h.
struct AnalyzeData {
    // Until the prison is won, nothing is recorded.
    bool Enable = false;
    OrderedMap<std::string, AnalyzeBoolValue> BoolValue;
    OrderedMap<std::string, AnalyzeIntValue> IntValue;
    OrderedMap<std::string, AnalyzeStringValue> StringValue;
    KeptFields Kept;
    FIELDS(Enable, BoolValue, IntValue, StringValue, Kept)

    void EventKey(const std::string& key, bool value);
    void EventKey(const std::string& key, int value);
    void EventKey(const std::string& key, const std::string& value);
    // It would be taken for a flag.
    void EventKey(const std::string& key, const char* value) = delete;

    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;

    // Each makes the counter if it is missing, even while nothing is recorded.
    ListenerId AddModifyEvent(const std::string& key, Callback<const bool&> handler);
    ListenerId AddModifyEvent(const std::string& key, Callback<const int&> handler);
    ListenerId AddModifyEvent(const std::string& key, Callback<const std::string&> handler);

    // The tally of honour points, from which the honour level follows.
    static constexpr const char* HonorKey = "HonorLevel";
    void AddHonor(int points) { EventKey(HonorKey, points); }
};

} // namespace Gloamrun
