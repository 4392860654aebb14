// Tutorial steps that set the ship and the scene up for a lesson and change the world on cue:
// station panels, crew and station locks, the return-to-stations bar and the mission's end, how
// hard ship and crew are to damage, a fire, boarders gone, the engine broken, scripted
// destructions, mission event actions and fleeing fighters. Each finishes at its first run; what
// it set stays set until another step changes it.
#pragma once

#include <string>
#include <vector>

#include "game/interface/mission/ShipStationType.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"

class AndroidMegaweapon;
class MissionEventAction;
class RogueAndroidBase;

// A step that does its work at begin and finishes at once, its mask pushed for that frame only.
class TutorialInstructionInstantSetting : public TutorialInstructionBase {
public:
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override { PopMask(m_blockFeatures); }

    GameFeatureBlockSettingsMask m_blockFeatures;
};

class TutorialInstructionSetPanelOverrides : public TutorialInstructionInstantSetting {
public:
    struct LockStations {
        void VisitFields(engine::FieldVisitor& v);
        ShipStationType m_stationType = ShipStationType::Captain;
        bool m_carryableItem = false;
        bool m_all = false;
        std::string m_panelOverrideReference;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    std::vector<LockStations> m_panelOverrides;
    bool shouldUseAlternateOverride = false;
};

class TutorialInstructionLockCrewToStations : public TutorialInstructionInstantSetting {
public:
    struct CrewLockSetting {
        void VisitFields(engine::FieldVisitor& v);
        ShipStationType m_stationType = ShipStationType::Captain;
        bool m_all = false;
        bool m_shouldBeLocked = true;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    std::vector<CrewLockSetting> m_stationLocks;
};

class TutorialInstructionLockStationInteractivity : public TutorialInstructionInstantSetting {
public:
    struct LockStations {
        void VisitFields(engine::FieldVisitor& v);
        ShipStationType m_stationType = ShipStationType::Captain;
        bool m_all = false;
        bool m_locked = true;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    std::vector<LockStations> m_stationLocks;
};

// Its mask stays pushed for the rest of the mission.
class TutorialInstructionLockDontUnlock : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override {}

    GameFeatureBlockSettingsMask m_blockFeatures;
};

class TutorialInstructionSetReturnToStationsAllowed : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    bool m_returnToStationsAllowed = true;
};

class TutorialInstructionSetMissionCompletionAllowed : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    bool m_blockMissionCompletion = false;
};

class TutorialInstructionSetCrewAndShipHealthSettings : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    bool m_setOn = false;
};

class TutorialInstructionStartFire : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    int32_t m_fireX = 0;
    int32_t m_fireY = 0;
};

// Boarders vanish without dying.
class TutorialInstructionDestroyBoarders : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor&) override {}
    void DoBegin() override;
};

class TutorialInstructionDestroyEngine : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    bool m_setInteractive = false;
};

class TutorialInstructionDestroyReravidBase : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    engine::Handle<RogueAndroidBase> m_androidBase;
};

class TutorialInstructionTriggerMegaweaponDestruction : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    engine::Handle<AndroidMegaweapon> m_androidMegaweapon;
};

class TutorialInstructionFireEvents : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;

    std::vector<engine::Handle<MissionEventAction>> m_actionsToFire;
};

class TutorialInstructionFleeFighters : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor&) override {}
    void DoBegin() override;
};
