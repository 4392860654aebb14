/*
 * Connects the engineer's panel to the reactor and the self-destruct. SetUpInternal binds the
 * boost and overdrive buttons to the reactor's skills when the panel is set up for a character,
 * while Update refreshes the efficiency figure and the self-destruct button's enabled state every
 * frame. Awake subscribes to the end of the button's hold, which leads to DoSelfDestruct, and
 * OnDestroy takes the subscription back. Station and reactor are looked up on each use instead of
 * being cached.
 */
#include "game/control/panels/engineer/EngineerStationPanel.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/HoldDownProgressButton.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ValueToTextColour.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(EngineerStationPanel);

void EngineerStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_boostButton", m_boostButton);
    engine::Field(v, "m_overdriveButton", m_overdriveButton);
    engine::Field(v, "m_boost", m_boost);
    engine::Field(v, "m_boost2", m_boost2);
    engine::Field(v, "m_boost3", m_boost3);
    engine::Field(v, "m_overdrive", m_overdrive);
    engine::Field(v, "m_selfDestructButton", m_selfDestructButton);
    engine::Field(v, "m_reactorEfficiencyText", m_reactorEfficiencyText);
    engine::Field(v, "m_reactorEfficiencyColor", m_reactorEfficiencyColor);
}

void EngineerStationPanel::Awake() {
    if (HoldDownProgressButton* button = m_selfDestructButton.Get()) {
        // The event now refers to this panel, so OnDestroy has to unsubscribe before the panel
        // goes away.
        m_selfDestructSubscription = button->OnChargeFinish.Subscribe(this, &EngineerStationPanel::DoSelfDestruct);
        m_subscribed = true;
    }
}

void EngineerStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    // Nothing to undo if Awake found no button, or if this has already run.
    if (!m_subscribed) return;
    if (HoldDownProgressButton* button = m_selfDestructButton.Get())
        button->OnChargeFinish.Unsubscribe(m_selfDestructSubscription);
    m_subscribed = false;
}

EngineerStation* EngineerStationPanel::GetEngineerStation() const {
    // Null when there is no station or it is of another kind; GetReactor and DoSelfDestruct both
    // check for that.
    return dynamic_cast<EngineerStation*>(GetStation());
}

ShipReactor* EngineerStationPanel::GetReactor() const {
    const EngineerStation* station = GetEngineerStation();
    return station ? station->m_reactor.Get() : nullptr;
}

bool EngineerStationPanel::HasSkill(const CrewSkillAbilityBool* skill) const {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CharacterAvatar* engineer = GetCharacter();
    const CrewMemberData* data = engineer ? engineer->GetCrewMemberData() : nullptr;
    // Any missing link, be it the skill, the character, the crew data or the catalogue, counts as
    // not having the skill.
    return skill && data && roles && roles->DoesCharacterHaveSkill(*skill, *data);
}

void EngineerStationPanel::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    // GetReactor and HasSkill use the base panel's station and character, not the arguments, so
    // those must be in place before this runs.
    ShipReactor* reactor = GetReactor();
    // The highest boost the character has wins: the third, then the second. The first is the
    // fallback and is passed on without a check that the character has it.
    const CrewSkillAbilityBool* boost = HasSkill(m_boost3) ? m_boost3 : HasSkill(m_boost2) ? m_boost2 : m_boost;
    if (LockableSkillRechargeButton* button = m_boostButton.Get())
        button->SetUpForSkill(boost, forCharacter, reactor ? &reactor->GetBoostSkill() : nullptr, reactor);
    if (LockableSkillRechargeButton* button = m_overdriveButton.Get())
        button->SetUpForSkill(m_overdrive, forCharacter, reactor ? &reactor->GetOverdriveSkill() : nullptr, reactor);
    SetSelfDestructEnabled();
}

void EngineerStationPanel::DoSelfDestruct() {
    // The flight-state rule is kept by SetSelfDestructEnabled, not here, so a new caller has to
    // respect it itself.
    EngineerStation* station = GetEngineerStation();
    if (!station) return;
    DebugLogWrapper::Log("[CONTROL] Engineer panel: self-destruct");
    station->InitiateSelfDestructSequence();
}

void EngineerStationPanel::SetSelfDestructEnabled() {
    HoldDownProgressButton* button = m_selfDestructButton.Get();
    if (!button) return;
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    const auto* flight = ship ? dynamic_cast<const IPlayerShipFlight*>(ship->GetMotionController()) : nullptr;
    // With no ship or no flight controller the state counts as landed, which keeps the button
    // disabled.
    const CurrentShipState state = flight ? flight->GetCurrentShipState() : CurrentShipState::Landed;
    const bool enabled =
        state != CurrentShipState::Landed && state != CurrentShipState::TakingOff && state != CurrentShipState::Landing;
    // This runs every frame, so the button is touched only when the answer changes.
    if (button->IsInteractionEnabled() != enabled) button->SetInteractionEnabled(enabled);
}

int EngineerStationPanel::ReactorEfficiencyPercent(const std::vector<std::unique_ptr<ShipReactorPowerUnit>>& units) {
    int active = 0;
    int nonBoost = 0;
    for (const auto& unit : units) {
        // Active boost units count here but not in the divisor, so the figure can pass 100: six
        // normal units and two boost units, all active, give 800 / 6, shown as 133.
        active += unit->IsCurrentlyActive() ? 1 : 0;
        nonBoost += unit->IsAdditionalBoostUnit() ? 0 : 1;
    }
    // Avoids dividing by zero when there are no units or only boost units.
    if (nonBoost == 0) return 0;
    return static_cast<int>(std::nearbyint(100.0f * static_cast<float>(active) / static_cast<float>(nonBoost)));
}

void EngineerStationPanel::Update() {
    m_swipe.Update();
    SetSelfDestructEnabled();
    const ShipReactor* reactor = GetReactor();
    // Without a reactor the panel reads 0 instead of keeping an old figure.
    const int efficiency = reactor ? ReactorEfficiencyPercent(reactor->GetAllPowerUnits()) : 0;
    m_percentValue.SetValue(efficiency);
    if (TextSetter* text = m_reactorEfficiencyText.Get()) text->SetText(m_percentValue.GetProcessed());
    // The colour is chosen from the percentage itself, not from a fraction of 1.
    if (ValueToTextColour* colour = m_reactorEfficiencyColor.Get()) colour->SetColor(static_cast<float>(efficiency));
}
