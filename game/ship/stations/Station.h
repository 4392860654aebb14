// A place on the ship one crew member occupies. The occupant is named from the contract's finish,
// but systems ask GetOccupiedBy, which answers only once the sit-down has played. A station can
// also be disabled for a time by a hack and locked or given another panel by scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/StationCrewServices.h"

class CrewRoleTypeDataBase;
class CrewSkillAbilityBool;
class ShipRoomArea;
class SkillEffectEnabler;
namespace engine {
class Transform;
}

class Station : public InteractiveItem {
public:
    Station();

    void VisitFields(engine::FieldVisitor& v) override;

    bool PreferredByEmptyHanded() const override { return true; }
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool IsContractStillValid(const InteractionContract& ic) const override { return !m_occupiedBy; }
    virtual std::string GetUIPanelReference() const;
    virtual bool CanLeaveStation() const { return true; }
    virtual bool IsStationReadyForExit() const { return true; }
    virtual bool CanRechargeSkill() const { return false; }
    virtual void RechargeSkill() {}

    // Occupancy, in the order a character goes through it.
    void SetImmediateInStation(InteractiveItemUser* av);
    void SetFullyInStation(InteractiveItemUser* ca);
    bool IsFullyInStation(InteractiveItemUser* ca) const;
    void StartLeavingStation(InteractiveItemUser* ca);
    void StartLeavingAnimation(InteractiveItemUser* ca);
    void FinishLeavingStation(InteractiveItemUser* ca);
    // The occupant once fully seated, else none.
    InteractiveItemUser* GetOccupiedBy() const;
    // The occupant from the contract's finish on, seated or not.
    InteractiveItemUser* GetReservedBy() const { return m_occupiedBy.Get(); }

    // Switches the skill effects, only for a seated occupant and only on a change.
    void SetSkillHighlighted(bool active);
    // A station skill is ready again: a seated occupant with the ability says so.
    void DoRechargeSpeech(const CrewSkillAbilityBool* abilityData);
    // What the station asks of the crew above the ship.
    StationCrewServices& GetCrewServices() const { return m_crewServices.Get(); }

    void SetDisabledByHack();
    bool IsDisabledByHack() const { return m_canBeDisabledByHack && m_hackTime > 0.0f; }
    float GetHackTimeRemaining() const { return m_hackTime; }
    void UpdateHackTimer();
    void UpdateHackTimer(float deltaTime);
    bool IsHackEffectShowing() const { return m_isHackEffectShowing; }
    void SetLocked(bool locked) { m_isLocked = locked; }
    void SetPanelOverride(const std::string& panel) { m_panelOverride = panel; }

    ShipStations::StationType GetStationType() const { return m_stationType; }
    const std::string& GetStationIcon() const { return m_stationIcon; }
    CrewRoleTypeDataBase* GetAssociatedRoleType() const { return m_associatedRoleType; }
    ShipRoomArea* GetRoomAreaOverride() const;
    engine::Transform* GetStationCrewParentOverrideTransform() const;
    const std::string& GetEnterStationTrigger() const { return m_enterStationTrigger; }
    const std::string& GetExitStationTrigger() const { return m_exitStationTrigger; }
    float GetCrewMemberRootScale() const { return m_crewmemberRootScale; }
    bool IsStandingStation() const { return m_isStandingStation; }
    bool HidesOccupantFromEnemies() const;

    engine::Event<> OnStartEnterStation;
    engine::Event<> OnFinishEnterStation;
    engine::Event<> OnStartExitStation;
    engine::Event<> OnFinishExitStation;
    engine::Event<> OnAnimationExitStation;

    std::vector<engine::Handle<SkillEffectEnabler>> m_skillEffects;
    std::string m_stationUIPanelReference;
    std::string m_stationUIPanelReferenceDisabledHacked = "StationPanel_HackDisabled";
    ShipStations::StationType m_stationType = ShipStations::StationType::Captain;
    std::string m_stationIcon;
    CrewRoleTypeDataBase* m_associatedRoleType = nullptr;
    engine::Handle<ShipRoomArea> m_roomOverride;
    engine::Handle<engine::Transform> m_stationCrewTransformParentOverride;
    std::string m_enterStationTrigger;
    std::string m_exitStationTrigger;
    float m_crewmemberRootScale = 1.0f;
    bool m_canBeDisabledByHack = false;
    float m_hackDuration = 30.0f;
    bool m_isStandingStation = false;
    bool m_isSkillActive = false;
    bool m_characterIsFullySeated = false;
    engine::Handle<InteractiveItemUser> m_occupiedBy;
    std::string m_panelOverride;
    float m_hackTime = 0.0f;
    bool m_isHackEffectShowing = false;
    bool m_isLocked = false;

private:
    InteractionOption m_option{true};
    mutable StationCrewServicesRef m_crewServices;
};
