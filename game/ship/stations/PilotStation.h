// The pilot's seat. While a pilot sits here the ship's flight is steered from its panel; the
// station owns five timed skills: the evasive manoeuvre, the aggressive and defensive combat
// modes, the inspirational speech (a heal or another station's recharge every 10 s) and the fast
// charge. It also tells the interface which piloting mode is in force.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/ship/stations/PilotStationInspiration.h"
#include "game/ship/stations/PilotStationModes.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/SystemTimedSkill.h"
#include "game/ship/systems/CachedInterface.h"

class ComparableAsset;
class IPlayerShipFlight;
class IShipNavigation;
class ShipStations;
class SkillEffectEnabler;

class PilotStation : public Station {
public:
    using PilotingMode = PilotStationModes::PilotingMode;
    static constexpr float c_inspirationalHealAmount = 40.0f;

    PilotStation();

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void DoUpdate(float dt);

    bool CanStartEvasive() const;
    void StartDefensive();
    void StartAggressive();
    // From the pilot panel: back to the standard idle mode, both combat modes cancelled.
    void CancelWaypoint();
    PilotingMode GetPilotingMode() const;
    bool DidFastJump() const { return m_didFastJump; }
    void ResetDidFastJumpFlag() { m_didFastJump = false; }

    void DoInspirationalAct() { m_inspiration.DoInspirationalAct(); }
    // A hurt crew member in normal health other than the pilot, picked uniformly, gets 40 back.
    bool HealRandomCrewMember();
    // Another primary station with a recharging skill, picked uniformly, finishes it at once.
    bool RechargeRandomSkill();

    SystemTimedSkill& GetEvasiveRecharge() { return m_evasiveManeuverSkill; }
    SystemTimedSkill& GetInspirationalRecharge() { return m_inspireSkill; }
    SystemTimedSkill& GetAggressiveRecharge() { return m_aggressiveSkill; }
    SystemTimedSkill& GetDefensiveRecharge() { return m_defensiveSkill; }
    SystemTimedSkill& GetFastChargeSkill() { return m_fastChargeSkill; }

    // The flight controller and the navigation queue (the flight side's components).
    engine::Handle<engine::Component> m_motionController;
    engine::Handle<engine::Component> m_navigationSystem;
    ComparableAsset* m_aggressiveCombat = nullptr;
    ComparableAsset* m_defensiveCombat = nullptr;
    std::vector<engine::Handle<SkillEffectEnabler>> m_skillEffectsEvasive;
    // The ship's station registry the inspirational recharge looks through.
    engine::Handle<ShipStations> m_shipStations;
    SystemTimedSkill m_evasiveManeuverSkill;
    SystemTimedSkill m_inspireSkill;
    SystemTimedSkill m_aggressiveSkill;
    SystemTimedSkill m_defensiveSkill;
    SystemTimedSkill m_fastChargeSkill;
    bool m_evasiveEffectShowing = false;
    bool m_didFastJump = false;
    PilotStationInspiration m_inspiration;

    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    IPlayerShipFlight* GetFlight() const;
    IShipNavigation* GetNavigation() const;
    PilotStationModes Modes();
    int PickIndex(int count) const;

    // Both are asked several times every frame.
    CachedInterface<IPlayerShipFlight> m_flightCast;
    CachedInterface<IShipNavigation> m_navigationCast;
};
