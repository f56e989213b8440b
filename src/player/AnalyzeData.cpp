/*
 * Records the player's counters by key and lets others watch them. EventKey changes a counter only
 * while Enable is set, and Modify then calls its listeners with the new value. Reading adds no
 * counter: a missing one gives false or 0.
 */
#include "player/AnalyzeData.h"

namespace Gloamrun {

namespace {

// A missing counter has no listeners, so its first recording calls nobody.
template <class T>
void RecordIf(bool isEnabled, OrderedMap<std::string, AnalyzeValue<T>>& counters, const std::string& key,
              const T& value)
{
    // The check comes before the lookup, so a recording made while disabled does not even create
    // the counter.
    if (isEnabled)
        counters[key].Modify(value);
}

} // namespace

void AnalyzeData::EventKey(const std::string& key, bool value)
{
    RecordIf(Enable, BoolValue, key, value);
}

void AnalyzeData::EventKey(const std::string& key, int value)
{
    RecordIf(Enable, IntValue, key, value);
}

void AnalyzeData::EventKey(const std::string& key, const std::string& value)
{
    RecordIf(Enable, StringValue, key, value);
}

bool AnalyzeData::GetBool(const std::string& key) const
{
    const AnalyzeBoolValue* flag = BoolValue.Find(key);
    return flag && flag->Value;
}

int AnalyzeData::GetInt(const std::string& key) const
{
    const AnalyzeIntValue* tally = IntValue.Find(key);
    return tally ? tally->Value : 0;
}

ListenerId AnalyzeData::AddModifyEvent(const std::string& key, Callback<const bool&> handler)
{
    // Indexing creates a missing counter, so a listener can be added before the first recording
    // and will still hear it.
    return BoolValue[key].OnValueChanged.Add(std::move(handler));
}

ListenerId AnalyzeData::AddModifyEvent(const std::string& key, Callback<const int&> handler)
{
    return IntValue[key].OnValueChanged.Add(std::move(handler));
}

ListenerId AnalyzeData::AddModifyEvent(const std::string& key, Callback<const std::string&> handler)
{
    return StringValue[key].OnValueChanged.Add(std::move(handler));
}

} // namespace Gloamrun
