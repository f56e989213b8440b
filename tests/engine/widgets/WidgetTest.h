#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

namespace Testing {

// A canvas on a screen of the design size, so that one unit is one pixel, and a finger to play it with.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { Stage.Add<Engine::Canvas>(); }

    Engine::SceneObject& Show(std::string_view json)
    {
        auto& root = Engine::Template::FromData(Engine::Json::Parse(json), "test")->Instantiate(&Stage);
        StepFrames();
        return root;
    }

    template <class T = Engine::Rect>
    T& The(std::string_view path)
    {
        const Engine::SceneObject* object = Stage.FindDescendant(path);
        return (object ? *object : Stage.At(path)).Require<T>();
    }

    Engine::Vec2 CenterOf(std::string_view path) { return The(path).ScreenBounds().Center(); }

    // Left, bottom, right and top, in whole pixels.
    std::array<int, 4> EdgesOf(std::string_view path)
    {
        const Engine::Box box = The(path).ScreenBounds();
        const glm::ivec4 edges = glm::round(Engine::Vec4{box.Min, box.Max});
        return {edges.x, edges.y, edges.z, edges.w};
    }

    static void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 5, int restFrames = 0)
    {
        Engine::Input::FeedTouchDown(0, from);
        StepFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::FeedTouchMove(0, Engine::Lerp(from, to, static_cast<float>(frame) / frames));
            StepFrames();
        }
        StepFrames(restFrames);
        Engine::Input::FeedTouchUp(0, to);
        StepFrames();
    }

    static void Tap(Engine::Vec2 point) { Drag(point, point, 0); }
    void Tap(std::string_view path) { Tap(CenterOf(path)); }

    LoggedErrors Errors;
    TestScreen Display;
    Engine::SceneObject& Stage = Engine::SceneObject::Create("Stage");
};

} // namespace Testing
