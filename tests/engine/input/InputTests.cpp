/*
 * Feeds touches, text and keys to Input by hand and checks what each following frame shows of
 * them. Fed events wait for BeginFrame, which may take only part of them and leave the rest for
 * later frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Steps a frame and describes its touches.
std::string NextTouches()
{
    constexpr const char* Phases[] = {"began", "moved", "still", "ended", "canceled"};
    Input::BeginFrame();
    std::string text;
    for (const Touch& touch : Input::Touches()) {
        text += fmt::format("[{} {} at {} by {}]", touch.Finger, Phases[static_cast<int>(touch.Phase)],
                            touch.Position.x, touch.Delta.x);
    }
    return text;
}

TEST(Input, TapsShorterThanAFrameAreEachSeenToBeginAndEnd)
{
    // Both taps are fed before a frame runs. A finger's down and up may not share a frame, so they
    // spread over four: began at 1, ended at 2, began at 7, ended at 8.
    for (const float x : {1, 7}) {
        Input::FeedTouchDown(0, {x, 0});
        Input::FeedTouchUp(0, {x + 1, 0});
    }
    EXPECT_EQ(NextTouches(), "[0 began at 1 by 0]");
    EXPECT_EQ(NextTouches(), "[0 ended at 2 by 1]");
    EXPECT_EQ(NextTouches(), "[0 began at 7 by 0]");
    EXPECT_EQ(NextTouches(), "[0 ended at 8 by 1]");
    EXPECT_EQ(NextTouches(), "");
}

TEST(Input, FingersMoveApartAndACanceledOneStaysGone)
{
    Input::FeedTouchDown(4, {10, 0});
    Input::FeedTouchDown(2, {20, 0});
    NextTouches();
    // Moves within one frame merge: 20 to 22 to 25 shows as a single move by 5.
    Input::FeedTouchMove(2, {22, 0});
    Input::FeedTouchMove(2, {25, 0});
    EXPECT_EQ(NextTouches(), "[4 still at 10 by 0][2 moved at 25 by 5]");
    EXPECT_EQ(Input::PointerPosition().x, 10);

    Input::FeedCancelTouches();
    // The finger is already canceled, so its late up must not add an "ended".
    Input::FeedTouchUp(4, {30, 0});
    EXPECT_EQ(NextTouches(), "[4 canceled at 10 by 0][2 canceled at 25 by 0]");
    EXPECT_EQ(NextTouches(), "");
}

TEST(Input, TextAndKeysKeepTheirOrder)
{
    Input::FeedText("a");
    Input::FeedComposition("jiang");
    Input::FeedKey(Key::Backspace);
    // Text that follows a key waits for the next frame; otherwise the Backspace would seem to come
    // after it.
    Input::FeedText("僵");
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "a");
    EXPECT_EQ(Input::Composition(), "jiang");
    EXPECT_TRUE(Input::WasPressed(Key::Backspace));

    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "僵");
    EXPECT_EQ(Input::Composition(), "");
    EXPECT_TRUE(Input::Keys().empty());
}

} // namespace
