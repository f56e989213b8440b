/*
 * Reads and writes moments as text and spans as a number of seconds. A value that fails its check
 * is left as it was.
 */
#include "engine/data/Codecs.h"

namespace Engine {
namespace {

constexpr std::string_view ExactMoment = "yyyy-MM-dd HH:mm:ss.fffffff";

} // namespace

void Codec<DateTime>::Read(DateTime& value, const Json& json, Reader& reader)
{
    const std::string& text = json.AsString();
    // The format is cut to the text's length: the 16 characters of "2024-12-31 23:59" are parsed
    // by "yyyy-MM-dd HH:mm".
    const std::optional<DateTime> moment = DateTime::Parse(text, ExactMoment.substr(0, text.size()));
    // At least the 10 characters of a full date are required.
    if (reader.Expect(moment && text.size() >= std::size("yyyy-MM-dd") - 1, "a date like \"2024-12-31 23:59\""))
        value = *moment;
}

Json Codec<DateTime>::Write(const DateTime& value, Writer&)
{
    return value.ToString(ExactMoment);
}

void Codec<TimeSpan>::Read(TimeSpan& value, const Json& json, Reader& reader)
{
    if (reader.Expect(json.IsNumber(), "a number of seconds"))
        value = TimeSpan::FromSeconds(json.AsNumber());
}

Json Codec<TimeSpan>::Write(const TimeSpan& value, Writer&)
{
    return value.TotalSeconds();
}

} // namespace Engine
