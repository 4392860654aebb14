// The pilot station's panel: take off from a landed start, charge the hyperdrive at a tagged jump
// gate and engage the jump, cancel a charge, clear the destination, ask for the mission's abort,
// order the crew to abandon ship, and the pilot's five timed skills; it shows evasiveness, the
// charge and the time the charge still needs. It keeps no game state: each frame it reads the
// ship, the station, the crew and the mission and rewrites only what changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/control/panels/StationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class CrewSkillAbilityBool;
class LockableSkillRechargeButton;
class PilotPanelFlight;
class PilotStation;
class ScalingProgressBar;
class SetActiveWrapper;
class StandardButton;
class TextSetter;
class TwoStateButton;
class ValueToTextColour;

class PilotStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void TakeOff();
    void ChargeOrDoHyperspace();
    void CancelHyperspace();
    void RemoveWaypoint();
    void ToggleAbort();
    void AbandonShipCancelOrStart();
    void AbandonShip();
    void CancelAbandonShip();
    // The per-frame refresh (set-up runs it once too).
    void UpdatePanel();

    // Who abandon ship marks: crew in `crew` order, never `pilot`, nobody off the ship or already
    // at an escape pod; at most `freePods`, keeping those of the highest escape-pod priority.
    static std::vector<CharacterAvatar*> ChooseEvacuees(const std::vector<CharacterAvatar*>& crew,
                                                        const CharacterAvatar* pilot, int freePods);
    // The choice itself over `count` eligible candidates in order: indices of the chosen, where
    // takesPriorityOver(a, b) says candidate a goes before candidate b.
    static std::vector<int> ChooseByPriority(int count, int freePods,
                                             const std::function<bool(int, int)>& takesPriorityOver);
    // The whole-number percentage shown for a fraction (nearest, ties to even).
    static int Percent(float fraction);

    PilotStation* GetPilotStation() const;
    PilotPanelFlight* GetFlight() const;

    engine::Handle<SetActiveWrapper> m_takeOffHierarchy;
    engine::Handle<SetActiveWrapper> m_postTakeOffHierarchy;
    engine::Handle<StandardButton> m_takeOffButton;
    engine::Handle<TwoStateButton> m_chargeOrEngageHyperspaceButton;
    engine::Handle<TwoStateButton> m_abortButton;
    engine::Handle<TwoStateButton> m_removeWaypointButton;
    engine::Handle<SetActiveWrapper> m_waypointLocked;
    engine::Handle<SetActiveWrapper> m_waypointNoWaypoint;
    engine::Handle<TwoStateButton> m_abandonShip;
    engine::Handle<ScalingProgressBar> m_hyperspaceProgressBar;
    engine::Handle<TextSetter> m_evasivenessText;
    engine::Handle<ValueToTextColour> m_evasivenessColor;
    engine::Handle<TextSetter> m_jumpChargeText;
    engine::Handle<StandardButton> m_cancelHyperspaceButton;
    engine::Handle<LockableSkillRechargeButton> m_skillRechargeButton;
    engine::Handle<LockableSkillRechargeButton> m_inspirationalSkillRechargeButton;
    engine::Handle<LockableSkillRechargeButton> m_defensiveSkillButton;
    engine::Handle<LockableSkillRechargeButton> m_aggressiveSkillButton;
    engine::Handle<LockableSkillRechargeButton> m_fastChargeSkillButton;
    const CrewSkillAbilityBool* m_evasiveSkill = nullptr;
    const CrewSkillAbilityBool* m_inspirationalSkill = nullptr;
    const CrewSkillAbilityBool* m_defensiveSkill = nullptr;
    const CrewSkillAbilityBool* m_aggressiveSkill = nullptr;
    const CrewSkillAbilityBool* m_fastChargeSkill = nullptr;
    engine::Handle<SetActiveWrapper> m_noJumpGate;
    engine::Handle<SetActiveWrapper> m_readyToCharge;
    engine::Handle<SetActiveWrapper> m_readyToJump;
    engine::Handle<SetActiveWrapper> m_insufficientPower;
    engine::Handle<SetActiveWrapper> m_chargingMessage;
    engine::Handle<TextSetter> m_chargeOrEngageText;
    std::string m_engageText;
    std::string m_chargeText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_evasivenessPercent{"{0}%", false};
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_jumpChargeTime{true};
    StationPanelSwipe m_swipe;

private:
    struct Subscription {
        engine::Handle<engine::Component> button;
        engine::SubscriptionId id;
    };
    void Bind(engine::Component* button, void (PilotStationPanel::*handler)());
    std::vector<CharacterAvatar*> MissionCrew() const;
    bool AnyCrewMarkedToEvacuate() const;
    void UpdateViews();
    void UpdateHyperdrive();
    void SetChargeLabel(const std::string& key);

    std::vector<Subscription> m_subscriptions;
    std::string m_chargeLabelShown;
};
