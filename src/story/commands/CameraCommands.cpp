// The commands with which a story steers the map's camera rig.

#include "battle/core/BattleWorld.h"
#include "battle/core/EntityPool.h"
#include "engine/core/Time.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "game/SpawnQuad.h"
#include "levels/conversion/Conversion.h"
#include "levels/conversion/DeployUnit.h"
#include "story/commands/EntityVariable.h"

namespace Gloamrun {

// Goes from the reference to the placed object, and from its PlacedId to the entity in the pool.
// Nothing is cached, so each call gives the entity of that moment, or a null one when the object
// is not found.
Entity EntityData::Value(const Flowchart& chart) const
{
    const SceneReference& unit = Variable.empty() ? Literal : chart.Variable<SceneReference>(Variable);
    const SceneObject* placed = unit.Find(chart.Object());
    return placed ? EntityPool::Instance().GetEntity(placed->PlacedId) : Entity{};
}

namespace {

float FrameSeconds()
{
    return Time::Delta();
}

// What a command looks at, as the flowchart gives it; a path of its own or that of the variable it names.
FlowCommand::Outline LooksAt(const Flowchart& chart, const FlowValue<SceneReference>& target,
                             std::function<std::string(const SceneObject&)> fault = {})
{
    // A named variable takes precedence over the literal, as it does in EntityData::Value.
    std::string path = target.Literal.Path;
    if (!target.Variable.empty()) {
        try {
            path = chart.Variable<SceneReference>(target.Variable).Path;
        } catch (const DataError& error) {
            // A variable that cannot be read becomes a fault in the outline, so the error does not
            // leave Describe.
            return {.Faults = {error.what()}};
        }
    }
    if (!path.empty())
        return {.Objects = {{path, std::move(fault)}}};
    // A literal may hold its object directly and have no path. That is no fault, but it leaves no
    // path to check, so the outline stays empty.
    if (target.Variable.empty() && !target.Literal.Object)
        return {.Faults = {"names nothing for the camera to look at"}};
    return {};
}

// The pool knows a placed unit by its object, which must therefore outlast the conversion.
std::string FaultOfFollowedUnit(const SceneObject& object)
{
    if (!object.Get<DeployUnit>())
        return "is no unit placed on the map";
    // A unit without a converter is refused as well as one whose mode does not keep the object.
    const EntityConverter* converter = object.Get<EntityConverter>();
    if (!converter || converter->Mode != ConversionMode::ConvertAndKeep)
        return "goes once it has converted, so that the camera finds no unit: keep it";
    return {};
}

// Keeps the camera on something that may move, for some seconds of the frame clock.
class FollowCommand : public FlowCommand {
public:
    float Time = 0;
    bool waitUntilFinished = true;

protected:
    // Null when there is nothing to follow in this frame.
    virtual std::optional<Vec3> TargetPosition() const = 0;

private:
    // Continue is called from one place only: here when the flowchart does not wait, otherwise at
    // the end of Follow.
    void OnEnter() override
    {
        StartRoutine(this, Follow());
        if (!waitUntilFinished)
            Continue();
    }

    // Goes on after the flowchart has moved on, unless the follow was waited for.
    void OnExit() override
    {
        // Stopping a follow that was waited for keeps it from calling Continue after the command
        // has been left.
        if (waitUntilFinished)
            StopRoutines(this);
    }

    Routine Follow()
    {
        // The time is taken off after the wait, so it is that of the new frame. With Time 1 and
        // frames of 0.25 seconds, the camera is moved four times, at 1, 0.75, 0.5 and 0.25
        // remaining. With Time 0 it is not moved at all.
        for (float remaining = Time; remaining > 0; remaining -= FrameSeconds()) {
            // A frame without a target leaves the camera where it is but still uses up time, so a
            // missing target cannot hold the story for longer than Time. The duration of 0 sets
            // the position at once, where GlideCommand passes its seconds.
            if (const std::optional<Vec3> target = TargetPosition())
                SpawnQuad::Instance().MoveTargetTo({target->x, target->y, 0}, 0);
            co_await Frames(1);
        }
        if (waitUntilFinished)
            Continue();
    }
};

class CameraFollowEntityTargetCommand : public FollowCommand {
public:
    EntityData targetEntity;
    FIELDS(targetEntity, Time, waitUntilFinished)

    Outline Describe() const override { return LooksAt(Chart(), targetEntity, FaultOfFollowedUnit); }

private:
    std::optional<Vec3> TargetPosition() const override
    {
        // Looked up anew in each frame, so the follow copes with a unit that appears late or goes
        // while it runs.
        const Entity entity = targetEntity.Value(Chart());
        World& world = BattleWorld();
        // The entity must be checked before its position is read, since the pool may give a null
        // one and the world may no longer hold it.
        if (!entity || !world.Exists(entity))
            return std::nullopt;
        return world.Get<PositionData>(entity).Value;
    }
};

class CameraFollowTargetCommand : public FollowCommand {
public:
    FlowValue<SceneReference> _toTransform;
    FIELDS(_toTransform, Time, waitUntilFinished)

    Outline Describe() const override { return LooksAt(Chart(), _toTransform); }

private:
    std::optional<Vec3> TargetPosition() const override
    {
        // Read in each frame, so a change of the variable during the follow moves the camera to
        // the new object.
        const SceneReference target = Get(_toTransform);
        if (const SceneObject* object = target.Find(Chart().Object()))
            return object->Position();
        return std::nullopt;
    }
};

// Glides the camera over some seconds.
class GlideCommand : public FlowCommand {
public:
    float Time = 0;
    bool waitUntilFinished = true;

protected:
    // Null, after logging, when there is nowhere to go.
    virtual std::optional<Vec3> Destination() const = 0;

private:
    // The destination is taken once, at the start. Unlike FollowCommand, the glide does not chase
    // an object that moves meanwhile.
    void OnEnter() override
    {
        const std::optional<Vec3> to = Destination();
        // Without a destination the flowchart goes on at once, even if it was to wait, since no
        // glide would ever call it back.
        if (!to) {
            Continue();
            return;
        }
        // When waited for, the end of the glide continues the flowchart. Otherwise the callback is
        // empty and the call below continues it, so that it goes on only once.
        SpawnQuad::Instance().MoveTargetTo({to->x, to->y, 0}, Time, waitUntilFinished ? Continuation() : Callback<>{});
        if (!waitUntilFinished)
            Continue();
    }
};

class MoveCameraToCommand : public GlideCommand {
public:
    FlowValue<SceneReference> _toTransform;
    FIELDS(_toTransform, Time, waitUntilFinished)

    Outline Describe() const override { return LooksAt(Chart(), _toTransform); }

private:
    std::optional<Vec3> Destination() const override
    {
        const SceneReference target = Get(_toTransform);
        if (const SceneObject* object = target.Find(Chart().Object()))
            return object->Position();
        Log::Error("{}: the camera cannot glide to {}, which is not there.", Chart().Object().Path(), target.Path);
        return std::nullopt;
    }
};

// A position needs no look-up in the scene, so this glide has a destination in every case.
class MoveCameraToPosCommand : public GlideCommand {
public:
    FlowValue<Vec3> _position;
    FIELDS(_position, Time, waitUntilFinished)

private:
    std::optional<Vec3> Destination() const override { return Get(_position); }
};

class SetCameraOrthographicSizeCommand : public FlowCommand {
public:
    float FinallySize = 0;
    FIELDS(FinallySize)

private:
    void OnEnter() override
    {
        SpawnQuad::Instance().SetVirtualCameraOrthographicSize(FinallySize);
        Continue();
    }
};

class SetMainCameraActiveCommand : public FlowCommand {
public:
    bool Active = false;
    FIELDS(Active)

private:
    void OnEnter() override
    {
        // Without a camera there is nothing to switch, but the flowchart must still go on.
        if (const Handle camera = SpawnQuad::Instance().VirtualCamera)
            camera->SetEnabled(Active);
        Continue();
    }
};

// Switches the cut-scene camera by its whole object, where SetMainCameraActiveCommand enables only
// the camera itself.
class SetMovieCameraActiveCommand : public FlowCommand {
public:
    bool Active = false;
    float CustomCameraOrthographicSize = 20;
    bool UseCurrentCameraOrthographicSize = false;
    FIELDS(Active, CustomCameraOrthographicSize, UseCurrentCameraOrthographicSize)

private:
    void OnEnter() override
    {
        const SpawnQuad& rig = SpawnQuad::Instance();
        if (const Handle movie = rig.MovieVirtualCamera) {
            // The size is set before the object is activated, and left alone when it is switched
            // off. If the current size is 12 and is to be used, the movie camera gets 12; without
            // a main camera to take it from, it gets CustomCameraOrthographicSize, 20 by default.
            if (Active)
                movie->Size = UseCurrentCameraOrthographicSize && rig.VirtualCamera ? rig.VirtualCamera->Size
                                                                                    : CustomCameraOrthographicSize;
            movie->Object().SetActive(Active);
        }
        Continue();
    }
};

class SetControlCameraEnableCommand : public FlowCommand {
public:
    FlowValue<bool> Enable;
    FIELDS(Enable)

private:
    void OnEnter() override
    {
        // The flag is not put back when the command is left, so it outlasts this step of the
        // story.
        SpawnQuad::Instance().CanControl = Get(Enable);
        Continue();
    }
};

} // namespace

// FollowCommand and GlideCommand are left out because they are abstract. EntityVariable comes from
// the header and is registered here.
REGISTER_TYPES(EntityVariable, CameraFollowEntityTargetCommand, CameraFollowTargetCommand, MoveCameraToCommand,
               MoveCameraToPosCommand, SetCameraOrthographicSizeCommand, SetMainCameraActiveCommand,
               SetMovieCameraActiveCommand, SetControlCameraEnableCommand);

} // namespace Gloamrun
