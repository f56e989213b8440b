#include "engine/widgets/Placement.h"

#include "engine/data/Fields.h"

#include <charconv>

namespace Engine {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::pair<std::string_view, Vec2> NamedAnchors[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

// What a copy of a live rectangle goes through.
struct ExactPlacement : Placement {
    FIELDS(AnchorMin, AnchorMax, Pivot, SizeDelta, IsAuto, IsGiven)
};

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

std::optional<float> ParseNumber(std::string_view word)
{
    if (word.starts_with('+'))
        word.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc{} && end == word.end() ? std::optional(number) : std::nullopt;
}

std::optional<Vec2> ParsePair(std::string_view first, std::string_view second)
{
    const std::optional<float> x = ParseNumber(first);
    const std::optional<float> y = ParseNumber(second);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::optional<Insets> InsetsFrom(const std::vector<float>& numbers)
{
    switch (numbers.size()) {
    case 0:
        return Insets{};
    case 1:
    case 2:
        return Insets{{numbers.front(), numbers.back()}, {numbers.front(), numbers.back()}};
    case 4:
        return Insets{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    default:
        return std::nullopt;
    }
}

std::optional<Placement> ParseFill(Words words)
{
    std::vector<float> numbers;
    for (const std::string_view word : words) {
        const std::optional<float> number = ParseNumber(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    const std::optional<Insets> insets = InsetsFrom(numbers);
    if (!insets)
        return std::nullopt;
    return Placement{.SizeDelta = -insets->Total(), .IsGiven = true, .Position = (insets->Min - insets->Max) * 0.5f};
}

// A named anchor is the pivot too; around one given as "x,y" the rectangle is centred.
bool ParseAnchor(std::string_view word, Placement& placement)
{
    for (const auto& [name, point] : NamedAnchors) {
        if (word == name) {
            placement.AnchorMin = placement.Pivot = point;
            return true;
        }
    }
    const size_t comma = word.find(',');
    const auto point = comma == word.npos ? std::nullopt : ParsePair(word.substr(0, comma), word.substr(comma + 1));
    placement.AnchorMin = point.value_or(Vec2{});
    return point.has_value();
}

// "300", "auto", "*", "*-40", "50%" or "50%-10".
bool ParseLength(std::string_view word, int axis, Placement& placement)
{
    std::optional<float> percent = 0;
    placement.IsAuto[axis] = word == "auto";
    if (const size_t mark = word.find_first_of("*%"); mark != word.npos) {
        percent = word.starts_with('*') ? 100 : ParseNumber(word.substr(0, mark));
        word.remove_prefix(mark + 1);
    }
    const std::optional<float> delta = word.empty() || placement.IsAuto[axis] ? 0 : ParseNumber(word);
    if (!percent || !delta)
        return false;
    const float share = *percent / 100;
    placement.AnchorMin[axis] -= placement.Pivot[axis] * share;
    placement.AnchorMax[axis] = placement.AnchorMin[axis] + share;
    placement.SizeDelta[axis] = *delta;
    return true;
}

} // namespace

std::optional<Placement> Placement::Parse(std::string_view text)
{
    const std::vector<std::string_view> allWords = SplitWords(text);
    Words words = allWords;
    if (!words.empty() && words.front() == "fill")
        return ParseFill(words.subspan(1));

    Placement placement{.AnchorMin = {0.5f, 0.5f}, .IsGiven = true, .Position = Vec2{}};
    if (words.size() % 2 == 1) {
        if (!ParseAnchor(words.front(), placement))
            return std::nullopt;
        words = words.subspan(1);
    }
    if (words.size() == 4) {
        placement.Position = ParsePair(words[0], words[1]);
        words = words.subspan(2);
    }
    const bool isValid = placement.Position && words.size() == 2 && ParseLength(words[0], 0, placement) &&
                         ParseLength(words[1], 1, placement);
    return isValid ? std::optional(placement) : std::nullopt;
}

void Codec<Placement>::Read(Placement& value, const Json& json, Reader& reader)
{
    if (json.IsObject()) {
        ExactPlacement exact;
        ReadRecord(exact, json, reader);
        value = exact;
        return;
    }
    const std::optional<Placement> parsed = Placement::Parse(json.AsString());
    if (reader.Expect(parsed.has_value(), "\"[anchor] [x y] width height\" or \"fill [insets]\""))
        value = *parsed;
}

Json Codec<Placement>::Write(const Placement& value, Writer& writer)
{
    return Codec<ExactPlacement>::Write({value}, writer);
}

void Codec<Insets>::Read(Insets& value, const Json& json, Reader& reader)
{
    std::vector<float> numbers;
    Codec<std::vector<float>>::Read(numbers, json.IsNumber() ? Json(Json::Array{json}) : json, reader);
    const std::optional<Insets> insets = InsetsFrom(numbers);
    if (reader.Expect(insets.has_value(), "one, two or four numbers"))
        value = *insets;
}

Json Codec<Insets>::Write(const Insets& value, Writer& writer)
{
    return Codec<Vec4>::Write({value.Min, value.Max}, writer);
}

} // namespace Engine
