/*
 * Keeps the size and insets in globals that the getters read and a resize replaces together.
 */
#include "engine/host/Screen.h"

namespace Engine {

namespace {

Int2 CurrentSize{1080, 1920};
int TopInset = 0;
int BottomInset = 0;

} // namespace

Int2 Screen::Size()
{
    return CurrentSize;
}

Box Screen::SafeArea()
{
    return {Int2{0, BottomInset}, Int2{CurrentSize.x, CurrentSize.y - TopInset}};
}

void Screen::Resize(Int2 size, int topInset, int bottomInset)
{
    // Keeps the aspect from dividing by zero.
    CurrentSize = glm::max(size, Int2{1, 1});
    TopInset = topInset;
    BottomInset = bottomInset;
}

} // namespace Engine
