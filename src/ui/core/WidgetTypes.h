#pragma once

// What the header of a screen needs: enough to declare handle and asset fields. Its source file includes Screens.h.

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class Image;
class Label;
class Rect;
class ScrollView;
class Template;
class Toggle;
class WidgetGroup;
struct Sprite;
} // namespace Engine
