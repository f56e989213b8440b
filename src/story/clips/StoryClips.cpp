// The game's own clips of a cut-scene: speech over a head, a vehicle's drive, and one-shot actions on the battle and
// the camera.

#include "story/clips/StoryClips.h"

#include "battle/core/BattleWorld.h"
#include "engine/entities/Transforms.h"
#include "engine/flowchart/StoryText.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Binding.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/Label.h"
#include "game/SpawnQuad.h"
#include "levels/conversion/DeployVehicle.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

// A line of speech and the seconds it takes. Each line after the first waits a second, taken from its own time.
struct Sentence {
    std::string Content; // A text key.
    float Time = 0;
    FIELDS(Content, Time)
};

struct DialogueConfig {
    std::vector<Sentence> Sentences;
    FIELDS(Sentences)
};

namespace {

// Shows a conversation line by line in a text in the world, whose parent shows only during the clip.
class DialogueClip : public SequenceClip {
public:
    Gloamrun::DialogueConfig DialogueConfig;
    SceneReference ExposedReferenceTextMesh;
    FIELDS_AFTER(SequenceClip, DialogueConfig, ExposedReferenceTextMesh)

    std::vector<SceneNeed> Needs() const override
    {
        return {{ExposedReferenceTextMesh.Path, [](const SceneObject& object) -> std::string {
                     if (!object.Get<Label>())
                         return "is no text";
                     return object.Parent() ? "" : "has no parent to show and hide";
                 }}};
    }

private:
    void OnSequenceStart() override
    {
        m_SentenceTime.clear();
        float end = 0;
        float start = 0;
        for (const Sentence& sentence : DialogueConfig.Sentences) {
            end += sentence.Time;
            m_SentenceTime.emplace_back(start, end);
            start = end + 1;
        }
        m_CurrentSentenceIndex = -1;
        m_TextMesh = nullptr;
        m_TextMesh = Resolve(ExposedReferenceTextMesh).Require<Label>();
    }

    void OnStart() override { ShowSpeaker(!StoryText::AreWordsHeld()); }
    void OnStop() override { ShowSpeaker(false); }

    // A line that has passed never comes back, also when the play head moves back. While words are held, the speaker
    // keeps still, and says the line of the moment once they are free.
    void OnFrame(float seconds) override
    {
        if (!m_TextMesh)
            return;
        const bool isHeld = StoryText::AreWordsHeld();
        ShowSpeaker(!isHeld);
        if (isHeld)
            return;
        for (int i = std::max(m_CurrentSentenceIndex, 0); i < std::ssize(m_SentenceTime); ++i) {
            const auto [start, end] = m_SentenceTime[i];
            if (start < seconds && seconds < end && i != m_CurrentSentenceIndex) {
                m_CurrentSentenceIndex = i;
                m_TextMesh->SetText(Localize(DialogueConfig.Sentences[i].Content));
                break;
            }
        }
    }

    void ShowSpeaker(bool isShown) const
    {
        SceneObject* speaker = m_TextMesh ? m_TextMesh->Object().Parent() : nullptr;
        if (speaker && speaker->IsActiveSelf() != isShown)
            speaker->SetActive(isShown);
    }

    Handle<Label> m_TextMesh;
    std::vector<std::pair<float, float>> m_SentenceTime;
    int m_CurrentSentenceIndex = -1;
};

// Does one thing each time the play head enters it.
class ActionClip : public SequenceClip {
private:
    void OnStart() override { Action(); }
    virtual void Action() = 0;
};

std::vector<SceneNeed> NeedsVehicle(const SceneReference& vehicle)
{
    return {{vehicle.Path, [](const SceneObject& object) {
                 return object.Get<DeployVehicle>() ? "" : "is no vehicle placed on the map";
             }}};
}

// Fills a vehicle of the map with zombies, once it has become a battle entity.
class AddPassengerClip : public ActionClip {
public:
    SceneReference ExposedReferenceDeployVehicle;
    int UnitId = 0;
    int Count = 0;
    FIELDS_AFTER(SequenceClip, ExposedReferenceDeployVehicle, UnitId, Count)

    std::vector<SceneNeed> Needs() const override { return NeedsVehicle(ExposedReferenceDeployVehicle); }

private:
    void Action() override
    {
        const DeployVehicle& vehicle = Resolve(ExposedReferenceDeployVehicle).Require<DeployVehicle>();
        if (vehicle.ConvertEntity)
            vehicle.AddPassengerToEntity(UnitId, Count);
    }
};

// Drives a vehicle of the map up to where it stands, on the cut-scene's clock rather than the battle's, so that it
// moves while the battle is held. It starts, as the cut-scene does, at `From` away from there, slows to a stop, and
// goes on from there by the battle's own movement once the battle runs.
class DriveVehicleClip : public SequenceClip {
public:
    SceneReference ExposedReferenceDeployVehicle;
    Vec3 From{};
    Engine::Ease Ease = Engine::Ease::OutQuad;
    FIELDS_AFTER(SequenceClip, ExposedReferenceDeployVehicle, From, Ease)

    std::vector<SceneNeed> Needs() const override { return NeedsVehicle(ExposedReferenceDeployVehicle); }

private:
    void OnSequenceStart() override
    {
        m_Car = Resolve(ExposedReferenceDeployVehicle).Require<DeployVehicle>().ConvertEntity;
        if (!BattleWorld().Exists(m_Car))
            return;
        m_Stand = Vec2(BattleWorld().Get<PositionData>(m_Car).Value);
        Place(0);
    }

    void OnFrame(float seconds) override { Place(Length > 0 ? seconds / Length : 1); }

    void Place(float progress) const
    {
        World& world = BattleWorld();
        if (world.Exists(m_Car))
            world.Get<PositionData>(m_Car).Value = WithDepth(m_Stand + Vec2(From) * (1 - ApplyEase(Ease, progress)));
    }

    Entity m_Car;
    Vec2 m_Stand{};
};

// Off, the camera leaves the map's bounds and follows the object that plays the cut-scene.
class SetCameraConfinerEnableClip : public ActionClip {
public:
    bool Enable = false;
    FIELDS_AFTER(SequenceClip, Enable)

private:
    void Action() override
    {
        SpawnQuad& rig = SpawnQuad::Instance();
        rig.SetCameraConfinerEnable(Enable);
        rig.VirtualCamera->Follow = Enable ? rig.CameraTarget : Handle<SceneObject>(Player().Object());
    }
};

// Marks in a cut-scene which goal it belongs to; nothing happens when it plays.
class SetGoalClip : public SequenceClip {
public:
    int GoalIndex = 0;
    FIELDS_AFTER(SequenceClip, GoalIndex)
};

// Names a component class for the editor; nothing happens when it plays.
class AddComponentClip : public SequenceClip {
public:
    std::string Type;
    FIELDS_AFTER(SequenceClip, Type)
};

} // namespace

void MoveCameraTargetClip::OnStart()
{
    SpawnQuad& rig = SpawnQuad::Instance();
    rig.Object().SetPosition(Pos);
    rig.CameraTarget->SetLocalPosition(Vec3{0, 0, 0});
}

REGISTER_TYPES(DialogueClip, AddPassengerClip, DriveVehicleClip, SetCameraConfinerEnableClip, MoveCameraTargetClip,
               SetGoalClip, AddComponentClip);

} // namespace Gloamrun
