/*
 * Turns the pilot's button presses into orders for the flight side, the station, the mission hub
 * and the crew, and shows their state. Awake binds the buttons to handlers, SetUpInternal hands
 * the station's five skill timers to their buttons, and UpdatePanel then reads the rest afresh on
 * each update. The panel keeps almost no state: jump state lives with the flight, evacuation marks
 * with the crew, the abort request with the hub. Handlers may set a highlight at once, but the
 * next update sets it again from those sources, and a missing source gives a neutral display.
 */
#include "game/control/panels/PilotStationPanel.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/control/panels/PilotPanelFlight.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/control/services/MissionDataServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/widgets/ValueToTextColour.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"

VX_REGISTER_COMPONENT(PilotStationPanel);

void PilotStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_takeOffHierarchy", m_takeOffHierarchy);
    engine::Field(v, "m_postTakeOffHierarchy", m_postTakeOffHierarchy);
    engine::Field(v, "m_takeOffButton", m_takeOffButton);
    engine::Field(v, "m_chargeOrEngageHyperspaceButton", m_chargeOrEngageHyperspaceButton);
    engine::Field(v, "m_abortButton", m_abortButton);
    engine::Field(v, "m_removeWaypointButton", m_removeWaypointButton);
    engine::Field(v, "m_waypointLocked", m_waypointLocked);
    engine::Field(v, "m_waypointNoWaypoint", m_waypointNoWaypoint);
    engine::Field(v, "m_abandonShip", m_abandonShip);
    engine::Field(v, "m_hyperspaceProgressBar", m_hyperspaceProgressBar);
    engine::Field(v, "m_evasivenessText", m_evasivenessText);
    engine::Field(v, "m_evasivenessColor", m_evasivenessColor);
    engine::Field(v, "m_jumpChargeText", m_jumpChargeText);
    engine::Field(v, "m_cancelHyperspaceButton", m_cancelHyperspaceButton);
    engine::Field(v, "m_skillRechargeButton", m_skillRechargeButton);
    engine::Field(v, "m_inspirationalSkillRechargeButton", m_inspirationalSkillRechargeButton);
    engine::Field(v, "m_defensiveSkillButton", m_defensiveSkillButton);
    engine::Field(v, "m_aggressiveSkillButton", m_aggressiveSkillButton);
    engine::Field(v, "m_fastChargeSkillButton", m_fastChargeSkillButton);
    engine::Field(v, "m_evasiveSkill", m_evasiveSkill);
    engine::Field(v, "m_inspirationalSkill", m_inspirationalSkill);
    engine::Field(v, "m_defensiveSkill", m_defensiveSkill);
    engine::Field(v, "m_aggressiveSkill", m_aggressiveSkill);
    engine::Field(v, "m_fastChargeSkill", m_fastChargeSkill);
    engine::Field(v, "m_noJumpGate", m_noJumpGate);
    engine::Field(v, "m_readyToCharge", m_readyToCharge);
    engine::Field(v, "m_readyToJump", m_readyToJump);
    engine::Field(v, "m_insufficientPower", m_insufficientPower);
    engine::Field(v, "m_chargingMessage", m_chargingMessage);
    engine::Field(v, "m_chargeOrEngageText", m_chargeOrEngageText);
    engine::Field(v, "m_engageText", m_engageText);
    engine::Field(v, "m_chargeText", m_chargeText);
}

// Accepts a plain component so that buttons of different types share one path. An unset button or
// one that is not selectable is skipped. The handle and the id are kept together because OnDestroy
// needs both to unsubscribe.
void PilotStationPanel::Bind(engine::Component* button, void (PilotStationPanel::*handler)()) {
    auto* selectable = dynamic_cast<UISelectable*>(button);
    if (!selectable) return;
    m_subscriptions.push_back(
        {engine::Handle<engine::Component>(button), selectable->OnClick.Subscribe(this, handler)});
}

void PilotStationPanel::Awake() {
    Bind(m_takeOffButton.Get(), &PilotStationPanel::TakeOff);
    Bind(m_chargeOrEngageHyperspaceButton.Get(), &PilotStationPanel::ChargeOrDoHyperspace);
    Bind(m_abortButton.Get(), &PilotStationPanel::ToggleAbort);
    Bind(m_removeWaypointButton.Get(), &PilotStationPanel::RemoveWaypoint);
    Bind(m_abandonShip.Get(), &PilotStationPanel::AbandonShipCancelOrStart);
    Bind(m_cancelHyperspaceButton.Get(), &PilotStationPanel::CancelHyperspace);
    if (ScalingProgressBar* bar = m_hyperspaceProgressBar.Get()) bar->SetValue(0.0f);
}

void PilotStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    // A button destroyed before the panel has an empty handle; the cast then gives null and the
    // entry is passed over.
    for (const Subscription& s : m_subscriptions)
        if (auto* selectable = dynamic_cast<UISelectable*>(s.button.Get())) selectable->OnClick.Unsubscribe(s.id);
    m_subscriptions.clear();
}

PilotStation* PilotStationPanel::GetPilotStation() const { return dynamic_cast<PilotStation*>(GetStation()); }

// Found through the station's motion controller at each call, so no pointer is kept that a change
// of station or ship could leave behind. It is null when the station, the controller or the
// interface is absent, and each caller checks for that.
PilotPanelFlight* PilotStationPanel::GetFlight() const {
    const PilotStation* station = GetPilotStation();
    const engine::Component* controller = station ? station->m_motionController.Get() : nullptr;
    return controller ? controller->GetGameObject().GetComponent<PilotPanelFlight>() : nullptr;
}

// The timers are members of the station, so the station is passed along as their owner. Without a
// pilot station the timers are null, yet the buttons still get their locked or unlocked look from
// the skill and the character.
void PilotStationPanel::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    PilotStation* station = dynamic_cast<PilotStation*>(forStation);
    const struct {
        engine::Handle<LockableSkillRechargeButton>& button;
        const CrewSkillAbilityBool* skill;
        SystemTimedSkill* timer;
    } skills[] = {
        {m_skillRechargeButton, m_evasiveSkill, station ? &station->m_evasiveManeuverSkill : nullptr},
        {m_inspirationalSkillRechargeButton, m_inspirationalSkill, station ? &station->m_inspireSkill : nullptr},
        {m_defensiveSkillButton, m_defensiveSkill, station ? &station->m_defensiveSkill : nullptr},
        {m_aggressiveSkillButton, m_aggressiveSkill, station ? &station->m_aggressiveSkill : nullptr},
        {m_fastChargeSkillButton, m_fastChargeSkill, station ? &station->m_fastChargeSkill : nullptr},
    };
    for (const auto& s : skills)
        if (LockableSkillRechargeButton* button = s.button.Get())
            button->SetUpForSkill(s.skill, forCharacter, s.timer, station);
    // Fills the panel right away, so it does not open with the values of its last use.
    UpdatePanel();
}

void PilotStationPanel::Update() { UpdatePanel(); }

void PilotStationPanel::TakeOff() {
    PilotPanelFlight* flight = GetFlight();
    // The state is checked again at the press, since the button's view may date from the update
    // before.
    if (!flight || flight->GetCurrentShipState() != CurrentShipState::Landed) return;
    DebugLogWrapper::Log("[CONTROL] Pilot panel: take off");
    flight->StartTakeOff();
}

// One button serves two steps: in the Charged state it engages the jump, in any other it asks for
// a charge. UpdateHyperdrive enables it for Off, when a charge can start, and for Charged, and its
// label follows the same state.
void PilotStationPanel::ChargeOrDoHyperspace() {
    PilotPanelFlight* flight = GetFlight();
    if (!flight) return;
    if (flight->GetHyperspaceState() == HyperspaceState::Charged) {
        DebugLogWrapper::Log("[CONTROL] Pilot panel: engage the jump");
        flight->InitiateHyperSpace();
    } else {
        DebugLogWrapper::Log("[CONTROL] Pilot panel: charge the hyperdrive");
        flight->ChargeHyperspaceAtTaggedGate();
    }
}

void PilotStationPanel::CancelHyperspace() {
    PilotPanelFlight* flight = GetFlight();
    if (!flight) return;
    DebugLogWrapper::Log("[CONTROL] Pilot panel: cancel the charge");
    flight->CancelHyperSpace();
}

void PilotStationPanel::RemoveWaypoint() {
    if (PilotStation* station = GetPilotStation()) station->CancelWaypoint();
    if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
        speech->DoExternalTrigger(SpeechExternalTrigger::NavigationBeaconCleared, nullptr, nullptr);
}

void PilotStationPanel::ToggleAbort() {
    ContextControl* hub = ContextControl::Instance();
    if (!hub) return;
    hub->ToggleAbortMission();
    // The highlight is read back from the hub instead of being flipped here, so it shows what the
    // hub now holds.
    if (TwoStateButton* abort = m_abortButton.Get()) abort->SetHighlighted(hub->HasRequestedAbortMission());
}

// Leaves out empty handles, so callers use the members without a null check. Without a hub or a
// spawner the list is empty.
std::vector<CharacterAvatar*> PilotStationPanel::MissionCrew() const {
    std::vector<CharacterAvatar*> crew;
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return crew;
    for (const auto& member : spawner->GetSpawnedCrew())
        if (member) crew.push_back(member.Get());
    return crew;
}

// One marked member is enough. This answer both lights the abandon button and decides whether a
// press starts or cancels.
bool PilotStationPanel::AnyCrewMarkedToEvacuate() const {
    for (CharacterAvatar* member : MissionCrew())
        if (const CharacterInMissionController* c = member->GetInMissionController(); c && c->GetShouldEvacuate())
            return true;
    return false;
}

void PilotStationPanel::AbandonShipCancelOrStart() {
    if (AnyCrewMarkedToEvacuate())
        CancelAbandonShip();
    else
        AbandonShip();
}

// Clears the mark of the whole crew, pod occupants included. A single mark left behind would keep
// the button lit and make the next press cancel again.
void PilotStationPanel::CancelAbandonShip() {
    for (CharacterAvatar* member : MissionCrew())
        if (CharacterInMissionController* c = member->GetInMissionController()) c->SetShouldEvacuate(false);
    if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance())
        speech->RequestNewSpeech(StaticSpeechSets::CancelAbandonShip, GetCharacter());
    if (TwoStateButton* abandon = m_abandonShip.Get()) abandon->SetHighlighted(false);
}

static bool IsAtEscapePod(const CharacterAvatar& member) {
    const CharacterInMissionController* c = member.GetInMissionController();
    const Station* station = c ? c->GetCurrentStation() : nullptr;
    return station && station->GetStationType() == ShipStations::StationType::EscapePod;
}

// Picks up to `freePods` indices from 0 to count - 1. The first ones fill the places; each later
// candidate replaces the weakest chosen if it outranks it. With ranks 1, 3, 2, 4 (higher goes
// first) and two pods: {0, 1}, then 2 replaces 0 to give {2, 1}, then 3 replaces 2 to give {3, 1}.
// The result is not sorted by priority.
std::vector<int> PilotStationPanel::ChooseByPriority(int count, int freePods,
                                                     const std::function<bool(int, int)>& takesPriorityOver) {
    std::vector<int> chosen;
    // Needed beyond the empty result: with no places the loop below would look for the weakest in
    // an empty list.
    if (freePods <= 0) return chosen;
    for (int candidate = 0; candidate < count; ++candidate) {
        if (static_cast<int>(chosen.size()) < freePods) {
            chosen.push_back(candidate);
            continue;
        }
        size_t weakest = 0;
        // Moves on only when the weakest so far outranks the entry at `i`, so among equals the
        // earlier place is kept.
        for (size_t i = 1; i < chosen.size(); ++i)
            if (takesPriorityOver(chosen[weakest], chosen[i])) weakest = i;
        // A candidate must outrank the weakest to get in; when neither outranks the other, the one
        // already chosen stays.
        if (takesPriorityOver(candidate, chosen[weakest])) chosen[weakest] = candidate;
    }
    return chosen;
}

std::vector<CharacterAvatar*> PilotStationPanel::ChooseEvacuees(const std::vector<CharacterAvatar*>& crew,
                                                                const CharacterAvatar* pilot, int freePods) {
    std::vector<CharacterAvatar*> eligible;
    for (CharacterAvatar* member : crew) {
        // The pilot who gives the order is not sent, and a member already at a pod needs no
        // further one; AbandonShip marks the occupants it finds separately.
        if (!member || member == pilot || IsAtEscapePod(*member)) continue;
        const CharacterMovementController* movement = member->GetMovementController();
        // Somebody off the ship cannot walk to a pod, and counting them would take a place from a
        // member aboard.
        if (!movement || !movement->IsOnBoardShip()) continue;
        eligible.push_back(member);
    }
    std::vector<CharacterAvatar*> chosen;
    // The chosen numbers are indices into `eligible`, not into `crew`, and have to be looked up
    // there.
    for (int index : ChooseByPriority(static_cast<int>(eligible.size()), freePods, [&](int a, int b) {
             return eligible[a]->TakesEscapePodPriorityOver(*eligible[b]);
         }))
        chosen.push_back(eligible[index]);
    return chosen;
}

// Counts the pods that can still take someone, marks those already sitting in one, then sends the
// best placed of the others to the free pods. Without ship stations the count is 0 and nobody new
// is chosen.
void PilotStationPanel::AbandonShip() {
    const PilotStation* station = GetPilotStation();
    const ShipStations* stations = station ? station->m_shipStations.Get() : nullptr;
    int freePods = 0;
    if (stations) {
        for (const auto& pod : stations->GetEscapePodStations()) {
            Station* podStation = pod.Get();
            const auto* escapePod = dynamic_cast<const IEscapePod*>(podStation);
            // A pod counts only in its Normal state and with no current contract, so one that
            // another member has already been booked for is not given out twice.
            if (!escapePod || escapePod->GetState() != IEscapePod::State::Normal ||
                podStation->GetNumCurrentContracts() != 0)
                continue;
            // A pod that offers an interaction is free. Otherwise its occupant, if a crew member,
            // is marked on the spot and uses up none of the free places.
            if (podStation->GetInteraction(nullptr)) {
                ++freePods;
            } else if (auto* occupant = dynamic_cast<CharacterAvatar*>(podStation->GetOccupiedBy())) {
                if (CharacterInMissionController* c = occupant->GetInMissionController()) c->SetShouldEvacuate(true);
            }
        }
    }
    for (CharacterAvatar* member : ChooseEvacuees(MissionCrew(), GetCharacter(), freePods)) {
        // Drops the member's earlier orders before the mark is set, so they do not go on with
        // their old task first.
        if (InstructionRunner* runner = member->GetInstructionRunner()) runner->CancelAll();
        if (CharacterInMissionController* c = member->GetInMissionController()) c->SetShouldEvacuate(true);
    }
    if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance())
        speech->RequestNewSpeech(StaticSpeechSets::AbandonShip, GetCharacter());
    // Gives the press an immediate answer; the next UpdatePanel sets the highlight again from the
    // crew's marks.
    if (TwoStateButton* abandon = m_abandonShip.Get()) abandon->SetHighlighted(true);
}

// Rounds to the nearest whole percent, halves to the even one under the default rounding mode:
// 0.125 is 12.5 and gives 12, 0.375 is 37.5 and gives 38.
int PilotStationPanel::Percent(float fraction) { return static_cast<int>(std::nearbyint(fraction * 100.0f)); }

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

// Acts on a change only, because the update calls it each time with what is mostly the same value.
static void Enable(UISelectable* button, bool enabled) {
    if (button && button->IsInteractionEnabled() != enabled) button->SetInteractionEnabled(enabled);
}

// Chooses between the take-off view and the flight view, then works out whether abandoning ship
// and aborting the mission are on offer.
void PilotStationPanel::UpdateViews() {
    PilotPanelFlight* flight = GetFlight();
    const ContextControl* hub = ContextControl::Instance();
    // A ship landed at a mission end after having flown still counts as flying, which keeps the
    // flight controls up. Without a flight side the take-off view shows.
    const bool flying = flight && (flight->GetCurrentShipState() != CurrentShipState::Landed ||
                                   flight->IsLandedAtMissionEndAfterTakeOff());
    Show(m_takeOffHierarchy, !flying);
    Show(m_postTakeOffHierarchy, flying);
    bool abandonEnabled = false;
    bool abortEnabled = false;
    if (flying) {
        const MissionDataServices& mission = MissionDataServices::Get();
        abandonEnabled = true;
        // With a return-to-base objective abort is off, unless an abort was already requested:
        // then it stays on so that the request can be withdrawn. Without that objective it is on.
        abortEnabled = !(mission.HasReturnToBaseObjective() && !(hub && hub->HasRequestedAbortMission()));
        // This rule comes last and overrides both results, even when an abort has been requested.
        if (mission.DoesCurrentAreaBlockCallInSkills()) abandonEnabled = abortEnabled = false;
    }
    if (abandonEnabled) {
        const PilotStation* station = GetPilotStation();
        const ShipStations* stations = station ? station->m_shipStations.Get() : nullptr;
        // A pod counts as left until it is launched or retrieved, even if occupied or booked. That
        // is wider than the count in AbandonShip, so the button stays usable for cancelling once
        // all pods are spoken for.
        bool podLeft = false;
        if (stations)
            for (const auto& pod : stations->GetEscapePodStations())
                if (const auto* escapePod = dynamic_cast<const IEscapePod*>(pod.Get()))
                    podLeft |= escapePod->GetState() != IEscapePod::State::Launched &&
                               escapePod->GetState() != IEscapePod::State::Retrieved;
        // The pilot alone is not enough, matching ChooseEvacuees, which leaves the pilot out.
        bool otherAboard = false;
        for (CharacterAvatar* member : MissionCrew()) {
            const CharacterMovementController* movement = member->GetMovementController();
            otherAboard |= member != GetCharacter() && movement && movement->IsOnBoardShip();
        }
        abandonEnabled = podLeft && otherAboard;
    }
    Enable(m_abandonShip.Get(), abandonEnabled);
    Enable(m_abortButton.Get(), abortEnabled);
}

// Runs on most updates, so it returns early while the same text name is shown. The name is
// remembered only after the text was really set; if the label or the catalogue is not there yet,
// the next update tries again.
void PilotStationPanel::SetChargeLabel(const std::string& key) {
    if (key == m_chargeLabelShown) return;
    TextSetter* label = m_chargeOrEngageText.Get();
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    if (!label || !language) return;
    label->SetText(language->GetNamedText(key)->GetProcessed());
    m_chargeLabelShown = key;
}

// Maps the jump state to the charge button, the cancel button, the button's label and one message.
// Each case below sets only what differs from the all-off values it starts with.
void PilotStationPanel::UpdateHyperdrive() {
    PilotPanelFlight* flight = GetFlight();
    bool isOrbiting = false;
    bool canAllocatePower = false;
    // Both flags are filled by this call. Without a flight side they stay false and the state
    // reads Off, which leads to the no-jump-gate message and a disabled button.
    const bool canCharge = flight && flight->CanStartHyperspaceCharge(isOrbiting, canAllocatePower);
    const HyperspaceState state = flight ? flight->GetHyperspaceState() : HyperspaceState::Off;
    if (state == HyperspaceState::JumpRequested) {
        // The buttons keep what the previous frame set; no message shows.
        for (const auto* message :
             {&m_noJumpGate, &m_readyToCharge, &m_readyToJump, &m_insufficientPower, &m_chargingMessage})
            Show(*message, false);
        return;
    }
    TwoStateButton* charge = m_chargeOrEngageHyperspaceButton.Get();
    bool highlighted = false;
    bool chargeEnabled = false;
    bool cancelEnabled = false;
    bool engageLabel = false;
    // Null means that no message shows; the loop at the end compares each wrapper with this
    // pointer.
    const SetActiveWrapper* message = nullptr;
    switch (state) {
        case HyperspaceState::Off:
            chargeEnabled = canCharge;
            // The gate is asked about first: away from one the power does not matter. In orbit the
            // message depends on whether the reactor can fill the drive.
            message = !isOrbiting        ? m_noJumpGate.Get()
                      : canAllocatePower ? m_readyToCharge.Get()
                                         : m_insufficientPower.Get();
            break;
        // The charge is asked for but not yet running: it can be called off, and no message shows.
        case HyperspaceState::ChargeRequested:
            cancelEnabled = true;
            break;
        case HyperspaceState::Charging:
            cancelEnabled = true;
            message = m_chargingMessage.Get();
            break;
        case HyperspaceState::Charged: {
            // The ship's tractor beam and atmosphere purge are reached through the hub's ship
            // source. If a link is missing, that system simply does not hold the jump back.
            const ContextControl* hub = ContextControl::Instance();
            const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
            const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
            const TractorBeam* beam = ship ? ship->GetTractorBeam() : nullptr;
            const ShipPurgeAtmosphereSystem* purge = ship ? ship->GetPurgeSystem() : nullptr;
            highlighted = true;
            // The jump cannot be engaged while the beam is active or a purge is running, though
            // the charge can still be cancelled and the ready message stays.
            chargeEnabled = !(beam && beam->IsTractorBeamActive()) &&
                            !(purge && purge->GetState() == ShipPurgeAtmosphereSystem::PurgeState::Purging);
            cancelEnabled = true;
            engageLabel = true;
            message = m_readyToJump.Get();
            break;
        }
        // The jump is under way: the button stays lit with the engage label, but neither it nor
        // cancel can be pressed.
        case HyperspaceState::Jumping:
            highlighted = true;
            engageLabel = true;
            break;
        // Not reached, as the early return above takes this state.
        case HyperspaceState::JumpRequested:
            break;
    }
    if (charge) {
        charge->SetHighlighted(highlighted);
        Enable(charge, chargeEnabled);
    }
    Enable(m_cancelHyperspaceButton.Get(), cancelEnabled);
    SetChargeLabel(engageLabel ? m_engageText : m_chargeText);
    // Goes through all five wrappers on each pass, so the message of the previous state is
    // switched off as the new one comes on. An unset wrapper is never taken for a match with a
    // null `message`.
    for (const auto* wrapper :
         {&m_noJumpGate, &m_readyToCharge, &m_readyToJump, &m_insufficientPower, &m_chargingMessage})
        Show(*wrapper, wrapper->Get() && wrapper->Get() == message);
}

// Runs once per update and once at set-up, so everything here must bear repeating and cope with a
// missing flight, station or hub.
void PilotStationPanel::UpdatePanel() {
    m_swipe.Update();
    UpdateViews();
    UpdateHyperdrive();
    PilotPanelFlight* flight = GetFlight();
    const PilotStation* station = GetPilotStation();
    const PilotStation::PilotingMode mode = station ? station->GetPilotingMode() : PilotStation::PilotingMode::None;
    if (TwoStateButton* remove = m_removeWaypointButton.Get())
        remove->SetHighlighted(mode == PilotStation::PilotingMode::Standard);
    // These two are exact opposites: any mode other than Waypoint, having no station included,
    // shows the no-waypoint one.
    Show(m_waypointLocked, mode == PilotStation::PilotingMode::Waypoint);
    Show(m_waypointNoWaypoint, mode != PilotStation::PilotingMode::Waypoint);
    // Marks can change outside this panel, so the highlight is worked out again from the crew each
    // time.
    if (TwoStateButton* abandon = m_abandonShip.Get()) abandon->SetHighlighted(AnyCrewMarkedToEvacuate());
    const ContextControl* hub = ContextControl::Instance();
    if (TwoStateButton* abort = m_abortButton.Get()) abort->SetHighlighted(hub && hub->HasRequestedAbortMission());
    if (ScalingProgressBar* bar = m_hyperspaceProgressBar.Get())
        bar->SetValue(flight ? flight->GetHyperspaceChargeProgress() : 0.0f);
    // Number and colour both use the rounded percent, so they agree: 0.256 shows as 26 and is
    // coloured as 26.
    const int evasiveness = Percent(flight ? flight->GetEvasivenessForDisplay() : 0.0f);
    m_evasivenessPercent.SetValue(evasiveness);
    if (TextSetter* text = m_evasivenessText.Get()) text->SetText(m_evasivenessPercent.GetProcessed());
    if (ValueToTextColour* colour = m_evasivenessColor.Get()) colour->SetColor(static_cast<float>(evasiveness));
    const float remaining = flight ? flight->GetEstimatedJumpChargeTimeRemaining() : -1.0f;
    // An exact comparison is enough because -1 is a marker and not a computed time. Real times are
    // cut down to whole units, so 12.9 shows as 12.
    if (remaining == -1.0f)
        m_jumpChargeTime.SetUnknownTime();
    else
        m_jumpChargeTime.SetTimeValues(static_cast<int>(std::floor(remaining)));
    if (TextSetter* text = m_jumpChargeText.Get()) text->SetText(m_jumpChargeTime.GetProcessed());
}
