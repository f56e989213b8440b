#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Testing {

// A file laid over the game's content, and a piece of the finding that it must cause. For a table of such cases:
//     INSTANTIATE_TEST_SUITE_P(Maps, BrokenContentTest, testing::Values(BrokenContent{...}, ...));
struct BrokenContent {
    std::string File;
    std::string Text;
    std::string Finding;
    // A second file that the first one needs, such as the level that plays a story.
    std::string OtherFile = {};
    std::string OtherText = {};

    friend std::ostream& operator<<(std::ostream& stream, const BrokenContent& broken)
    {
        return stream << broken.Finding;
    }
};

class BrokenContentTest : public testing::TestWithParam<BrokenContent> {};

// A map of 4 by 4 open cells, whose middle is (2, 2), with one hidden object of these components at (1, 1).
inline std::string TinyMap(const std::string& name, const std::string& components)
{
    std::string scripts;
    for (const char c : components) {
        if (c == '"' || c == '\\')
            scripts += '\\';
        scripts += c == '\n' ? ' ' : c;
    }
    return R"({"orientation": "orthogonal", "width": 4, "height": 4, "tilewidth": 17, "tileheight": 17,
        "tilesets": [{"firstgid": 1, "source": "../../tilesets/Ground.json"}],
        "layers": [{"type": "tilelayer", "name": "Paths", "data": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]},
                   {"type": "objectgroup", "objects": [{"id": 1, "name": ")" +
           name + R"(", "type": "", "x": 17, "y": 51, "point": true, "visible": false, "properties": [
                       {"name": "Scripts", "type": "string", "value": ")" +
           scripts + R"("}]}]}]})";
}

} // namespace Testing
