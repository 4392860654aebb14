/*
 * Drives the escape pod panel by polling: SetUpInternal and Update both run UpdatePanel, which
 * reads the pod's state, picks the hierarchy to show and refreshes the recovery chance or the
 * countdown. Clicks arrive through subscriptions made in Awake and dropped in OnDestroy. The click
 * handlers only ask the pod to change state; the panel shows the result at its next refresh. The
 * chance is cached per area and station, while the countdown is worked out afresh on each refresh
 * during launch preparation.
 */
#include "game/control/panels/stations/EscapePodStationPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/PilotStationPanel.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionDataServices.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/widgets/ValueToTextColour.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/IPlayerShipFlight.h"

VX_REGISTER_COMPONENT(EscapePodStationPanel);

void EscapePodStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_ejectButton", m_ejectButton);
    engine::Field(v, "m_cancelEjectButton", m_cancelEjectButton);
    engine::Field(v, "m_countdownSetter", m_countdownSetter);
    engine::Field(v, "m_dockedWithShipHierarchy", m_dockedWithShipHierarchy);
    engine::Field(v, "m_preppingLaunchHierarchy", m_preppingLaunchHierarchy);
    engine::Field(v, "m_survivalChanceText", m_survivalChanceText);
    engine::Field(v, "m_textColor", m_textColor);
    engine::Field(v, "m_recoveryStartChance", m_recoveryStartChance);
    engine::Field(v, "m_recoveryMultiplierPerJump", m_recoveryMultiplierPerJump);
}

void EscapePodStationPanel::Awake() {
    // The button is stored beside its subscription id so that OnDestroy unsubscribes from the very
    // button used here, even if the field has been pointed elsewhere since. An unset button leaves
    // the entry empty, and OnDestroy skips it.
    if (UISelectable* b = m_ejectButton.Get()) m_eject = {b, b->OnClick.Subscribe(this, &EscapePodStationPanel::Eject)};
    if (UISelectable* b = m_cancelEjectButton.Get())
        m_cancel = {b, b->OnClick.Subscribe(this, &EscapePodStationPanel::CancelEject)};
}

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

void EscapePodStationPanel::Start() {
    Show(m_dockedWithShipHierarchy, true);
    Show(m_preppingLaunchHierarchy, false);
}

void EscapePodStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    for (Subscription* s : {&m_eject, &m_cancel})
        if (UISelectable* b = s->button.Get()) b->OnClick.Unsubscribe(s->id);
}

EscapePodStation* EscapePodStationPanel::GetEscapePod() const { return dynamic_cast<EscapePodStation*>(GetStation()); }

void EscapePodStationPanel::SetUpInternal(CharacterAvatar*, Station*) { UpdatePanel(); }

void EscapePodStationPanel::Update() { UpdatePanel(); }

void EscapePodStationPanel::Eject() {
    EscapePodStation* pod = GetEscapePod();
    // UpdatePanel enables the button without looking at the pod's state, so this check is what
    // drops a click while the pod is already preparing to launch.
    if (!pod || pod->GetState() != IEscapePod::State::Normal) return;
    DebugLogWrapper::Log("[CONTROL] Escape pod panel: launch");
    pod->EjectPod();
}

void EscapePodStationPanel::CancelEject() {
    EscapePodStation* pod = GetEscapePod();
    if (!pod || pod->GetState() != IEscapePod::State::PreppingLaunch) return;
    DebugLogWrapper::Log("[CONTROL] Escape pod panel: cancel the launch");
    pod->CancelEjection();
}

float EscapePodStationPanel::RecoveryChance(bool awayTeamMode, bool areaBlocksCallIns, int jumps, float startChance,
                                            float perJump) {
    // The away-team test comes first so that it outranks a blocking area and a missing route:
    // (true, true, 4) gives 1, not 0.
    if (awayTeamMode) return 1.0f;
    // No recorded route back counts as out of reach, not as a negative number of jumps.
    if (areaBlocksCallIns || jumps < 0) return 0.0f;
    if (jumps == 0) return 1.0f;
    // The first jump costs only startChance, hence the exponent jumps - 1. perJump is a factor,
    // not an amount taken off: with 0.8 and 0.75, one jump gives 0.8, two give 0.6 and three give
    // 0.45.
    return startChance * std::pow(perJump, static_cast<float>(jumps - 1));
}

void EscapePodStationPanel::CountdownParts(float seconds, int& whole, int& hundredths) {
    // NaN, infinite and negative times count as zero; the first two have no int value to be cast
    // to below.
    const float t = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    whole = static_cast<int>(std::floor(t));
    // Rounding down keeps the hundredths from running ahead of the seconds: 0.999 s reads 0 and
    // 99, where rounding to nearest would give 100. The cap holds the figure to two digits.
    hundredths = std::min(99, static_cast<int>(std::floor((t - static_cast<float>(whole)) * 100.0f)));
}

void EscapePodStationPanel::UpdatePanel() {
    EscapePodStation* pod = GetEscapePod();
    // With no pod the panel looks as it does for a docked one. It also means that PreppingLaunch
    // implies a non-null pod, which the countdown below relies on when it calls GetTimeRemaining.
    const IEscapePod::State state = pod ? pod->GetState() : IEscapePod::State::Normal;
    Show(m_dockedWithShipHierarchy, state == IEscapePod::State::Normal);
    const MissionDataServices& mission = MissionDataServices::Get();
    if (state == IEscapePod::State::Normal) {
        const void* area = mission.GetCurrentAreaKey();
        // The chance is worked out again only when the area or the station changes. The flag
        // forces the first pass, when a null area key and a null pod would otherwise match the
        // initial values and leave the text unset. The area key is only compared, never
        // dereferenced.
        if (!m_chanceComputed || area != m_lastAreaDataCalculatedFor || m_lastStation.Get() != pod) {
            const float chance = RecoveryChance(
                MissionAwayTeamServices::Get().IsAwayTeamMode(), mission.DoesCurrentAreaBlockCallInSkills(),
                mission.GetJumpsFromMissionStart(), m_recoveryStartChance, m_recoveryMultiplierPerJump);
            const int percent = PilotStationPanel::Percent(chance);
            m_autoRecoveryChance.SetValue(percent);
            if (TextSetter* text = m_survivalChanceText.Get()) text->SetText(m_autoRecoveryChance.GetProcessed());
            if (ValueToTextColour* colour = m_textColor.Get()) colour->SetColor(static_cast<float>(percent));
            m_lastAreaDataCalculatedFor = area;
            m_lastStation = pod;
            m_chanceComputed = true;
        }
    }
    const bool prepping = state == IEscapePod::State::PreppingLaunch;
    Show(m_preppingLaunchHierarchy, prepping);
    if (prepping) {
        int whole = 0;
        int hundredths = 0;
        CountdownParts(pod->GetTimeRemaining(), whole, hundredths);
        m_countdownTime.SetTimeValues(whole, hundredths);
        if (TextSetter* text = m_countdownSetter.Get()) text->SetText(m_countdownTime.GetProcessed());
    }
    const auto* flight = dynamic_cast<const IPlayerShipFlight*>(pod ? pod->m_shipMotionControl.Get() : nullptr);
    // A missing pod or motion control counts as Landed, which keeps the eject button disabled.
    const CurrentShipState ship = flight ? flight->GetCurrentShipState() : CurrentShipState::Landed;
    const bool inFlight = ship == CurrentShipState::NormalFlight || ship == CurrentShipState::EvasiveMan ||
                          ship == CurrentShipState::Stealth;
    // inFlight can be true only when flight is non-null, so it has to stay first in this chain: it
    // guards the dereference at the end.
    const bool canEject =
        inFlight && !mission.DoesCurrentAreaBlockCallInSkills() && flight->GetHyperspaceState() == HyperspaceState::Off;
    // Polling would otherwise set the same value on every update; the button is touched only when
    // the answer changes.
    if (UISelectable* eject = m_ejectButton.Get(); eject && eject->IsInteractionEnabled() != canEject)
        eject->SetInteractionEnabled(canEject);
}
