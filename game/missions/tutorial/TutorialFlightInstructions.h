// Tutorial steps that teach flying: launching, fast forward, tagging navigation targets and
// enemies, and the two-stage hyperjump, with the captain kept selected where the lesson needs it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/missions/tutorial/TutorialInstructionBase.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class AreaData;
class TaggableItem;
class TargetIdentifier;
namespace engine {
class GameObject;
}

// Charge the hyperdrive, then jump (or only charge, with `m_firstHalfOnly`), the captain selected.
class TutorialInstructionHyperjumpSequence : public TutorialInstructionBase {
public:
    // Above ordinary speech (999) and prompts (1), below cutscene lines.
    static constexpr int32_t c_promptPriority = 1000;

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    std::vector<std::string> m_promptNamedTextsMouseHyperjump;
    std::vector<std::string> m_promptNamedTextsControllerHyperjump;
    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<TutorialInstructionBase> m_windBackTo;
    engine::Handle<TutorialPlaylist> m_playlist;
    bool m_firstHalfOnly = false;

private:
    void ShowPrompts(const std::vector<std::string>& mouse, const std::vector<std::string>& controller,
                     const char* arrow);

    HyperspaceState m_state = HyperspaceState::Off;
    bool m_isShowingCharge = false;
};

// Launch with the captain selected.
class TutorialInstructionLaunchShip : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<TutorialInstructionBase> m_windBackTo;
    engine::Handle<TutorialPlaylist> m_playlist;
    bool m_doObjective = true;
};

// Fast forward held on (or off) for a while; switching back restarts the count.
class TutorialInstructionFastForwardMode : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    float m_minTime = 0.0f;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_aimingForFastForward = true;
    bool m_waitForHyperspace = false;

private:
    void Show();
    float m_waitTime = 0.0f;
    bool m_showing = false;
};

class TutorialInstructionBlockSpeedControls : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override {}
    InstructionBaseRunResult Run() override;
    void DoFinish() override {}

    bool m_setBlocked = false;
};

// Prompts that follow the tagging mode in and out.
class TutorialInstructionTaggingPrompts : public TutorialInstructionBase {
public:
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    std::vector<std::string> m_promptNamedTextsMouseTag;
    std::vector<std::string> m_promptNamedTextsControllerTag;
    GameFeatureBlockSettingsMask m_blockFeatures;

protected:
    void VisitPromptFields(engine::FieldVisitor& v);
    void FollowTaggingMode();
    bool m_lastTagging = false;
};

// Tag something to fly to.
class TutorialInstructionTaggingTutorial : public TutorialInstructionTaggingPrompts {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    bool m_doObjective = false;
};

// Tag every enemy there is; one tagged and later destroyed still counts.
class TutorialInstructionTaggingEnemies : public TutorialInstructionTaggingPrompts {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    bool m_doObjective = true;

private:
    ObjectivePtr m_objective;
    int32_t m_toTag = 0;
    bool m_enemiesAppeared = false;
    std::set<const TargetIdentifier*> m_tagged;
};

// Tag a navigation object of one kind: a hyperspace waypoint, a landing beacon.
class TutorialInstructionTagNavigationKind : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void DoFinish() override;

    std::vector<std::string> m_prompts;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

class TutorialInstructionTagWaypointLight : public TutorialInstructionTagNavigationKind {
public:
    InstructionBaseRunResult Run() override;
};

class TutorialInstructionTagAthenaStation : public TutorialInstructionTagNavigationKind {
public:
    InstructionBaseRunResult Run() override;
};

class TutorialInstructionTagCommsArrayLight : public TutorialInstructionTagNavigationKind {
public:
    InstructionBaseRunResult Run() override;
};

// Leave the tagging mode; with an item to have tagged, winds back when it is not.
class TutorialInstructionExitTaggingMode : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<TaggableItem> m_ensureTaggedOptional;
    engine::Handle<TutorialInstructionBase> m_windBackToIfNotTagged;
    engine::Handle<TutorialPlaylist> m_playlist;
};

// Opens or shuts the jump gate from one area to another.
class TutorialInstructionSetHyperjumpWaypointEnabled : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    AreaData* m_areaSource = nullptr;
    AreaData* m_areaTarget = nullptr;
    bool m_enabled = true;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

// Puts the ship at a place of the scene, its navigation queue emptied.
class TutorialInstructionWarpPlayerShip : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override {}
    InstructionBaseRunResult Run() override;
    void DoFinish() override {}

    engine::Handle<engine::GameObject> m_warpToTransform;
};

class TutorialInstructionSetAreaActive : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    AreaData* m_targetArea = nullptr;
    bool m_playerShipShouldBeActive = true;
};
