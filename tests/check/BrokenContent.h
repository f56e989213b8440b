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

} // namespace Testing
