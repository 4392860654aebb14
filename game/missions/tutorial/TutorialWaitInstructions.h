// Tutorial steps that hold the playlist until something happens in the game: time passes, the
// engineer sets the reactor, the ship reaches an area, launches, charges or takes off, the tractor
// beam aligns or finishes, the enemies are gone, an objective reaches a state.
#pragma once

#include <string>
#include <vector>

#include "game/missions/objectives/MissionObjective.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"

class AreaData;
class LandableStation;
class LandableStationSurrogate;
class MissionObjectiveBase;

// Give a reactor-driven system so many power units, the engineer selected.
class TutorialInstructionWaitReactorBalanceChange : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    int32_t m_systemIndex = 0;
    int32_t m_targetValue = 0;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    std::vector<std::string> m_pointerHints;
    engine::Handle<TutorialInstructionBase> m_windBackTo;
    engine::Handle<TutorialPlaylist> m_playlist;
};

// A step that pushes its mask while it waits and pops it at the end.
class TutorialInstructionMaskedWait : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override { PushMask(m_blockFeatures); }
    void DoFinish() override { PopMask(m_blockFeatures); }

    GameFeatureBlockSettingsMask m_blockFeatures;
};

class TutorialInstructionWaitDuration : public TutorialInstructionMaskedWait {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    float m_minTime = 0.0f;
    std::vector<engine::Handle<TutorialInstructionBase>> m_removeObjectives;

private:
    float m_waitTime = 0.0f;  // not reset by a later begin
};

class TutorialInstructionWaitForAreaAndTagged : public TutorialInstructionMaskedWait {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    InstructionBaseRunResult Run() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    AreaData* m_areaData = nullptr;
};

class TutorialInstructionWaitForHyperspaceAvailable : public TutorialInstructionMaskedWait {
public:
    InstructionBaseRunResult Run() override;
};

class TutorialInstructionWaitForHyperspaceCharged : public TutorialInstructionMaskedWait {
public:
    InstructionBaseRunResult Run() override;
};

class TutorialInstructionWaitForLaunchComplete : public TutorialInstructionMaskedWait {
public:
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
};

class TutorialInstructionWaitForNoEnemies : public TutorialInstructionMaskedWait {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    float m_minTime = 0.0f;
    bool m_doObjective = true;

private:
    float m_waitTime = 0.0f;  // not reset by a later begin
};

class TutorialInstructionWaitForObjective : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override {}
    InstructionBaseRunResult Run() override;
    void DoFinish() override {}
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    engine::Handle<MissionObjectiveBase> m_objective;
    MissionObjectiveState m_waitForState = MissionObjectiveState::Complete;
};

// Everything done but the way home.
class TutorialInstructionWaitForReturnJourney : public TutorialInstructionMaskedWait {
public:
    InstructionBaseRunResult Run() override;
};

// Seen landed at the station (or the surrogate's, once it has one), then gone from it.
class TutorialInstructionWaitForTakeOff : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override {}
    InstructionBaseRunResult Run() override;
    void DoFinish() override {}
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    engine::Handle<LandableStation> m_station;
    engine::Handle<LandableStationSurrogate> m_stationSurrogateOptional;

private:
    bool m_seenLanded = false;
};

class TutorialInstructionWaitForTractorActivate : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    std::vector<std::string> m_prompts;
    GameFeatureBlockSettingsMask m_blockFeatures;
    std::string m_pointerHintName;
    bool m_windBackIfDeselected = false;
    engine::Handle<TutorialPlaylist> m_playlist;
    engine::Handle<TutorialInstructionBase> m_windBackTo;
};

class TutorialInstructionWaitForTractorBeamAlignment : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    std::vector<std::string> m_prompts;
    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_waitForDropOffAlign = false;
};

// The beam idle again, holding an item or (waiting for empty) none; the cargo-bay camera meanwhile.
class TutorialInstructionWaitForTractorBeamComplete : public TutorialInstructionBase {
public:
    // The cargo bay's camera in the player ship's security-camera order.
    static constexpr int32_t c_cargoBayCamera = 4;

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_doCargoBayCamera = true;
    bool m_isWaitForEmpty = false;
};

class TutorialInstructionWaitForWaypointCancel : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    std::vector<std::string> m_pointerHints;
};
