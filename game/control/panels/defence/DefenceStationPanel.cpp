/*
 * Runs the defence station's panel by reading the ship's state again at each update and writing it
 * to the widgets. Button events are subscribed in Awake and released in OnDestroy; they start or
 * cancel a purge, paint a preview or record the hovered button. UpdatePurge then picks one of four
 * views and colours the ship's sprites, and UpdateShieldEffectiveness writes the shield figure.
 * The purge system and the shield recharger are reached through the current station, so without
 * one the panel still updates, with no purge to paint and a shield figure of 0.
 */
#include "game/control/panels/defence/DefenceStationPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/widgets/ValueToTextColour.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/IShipAlignmentSlotBooking.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(DefenceStationPanel);

void DefenceStationPanel::ButtonSetup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_configIndex", m_configIndex);
    engine::Field(v, "m_sprites", m_sprites);
}

DefenceStationPanel::DefenceStationPanel() = default;

void DefenceStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_buttons", m_buttons);
    engine::Field(v, "m_allSprites", m_allSprites);
    engine::Field(v, "m_defaultColor", m_defaultColor);
    engine::Field(v, "m_purgePreviewColor", m_purgePreviewColor);
    engine::Field(v, "m_purgingColor", m_purgingColor);
    engine::Field(v, "m_prePurgeGradient", m_prePurgeGradient);
    engine::Field(v, "m_purgeReadyHierachy", m_purgeReadyHierachy);
    engine::Field(v, "m_prePurgeCountdownHierarchy", m_prePurgeCountdownHierarchy);
    engine::Field(v, "m_purgeInProgressHierarchy", m_purgeInProgressHierarchy);
    engine::Field(v, "m_cargoBayBlockedHierarchy", m_cargoBayBlockedHierarchy);
    engine::Field(v, "m_prePurgeCountdownText", m_prePurgeCountdownText);
    engine::Field(v, "m_cancelPurgeButton", m_cancelPurgeButton);
    engine::Field(v, "m_stealthButton", m_stealthButton);
    engine::Field(v, "m_stealthSkill", m_stealthSkill);
    engine::Field(v, "m_replenishButton", m_replenishButton);
    engine::Field(v, "m_replenishSkill", m_replenishSkill);
    engine::Field(v, "m_empButton", m_empButton);
    engine::Field(v, "m_empSkill", m_empSkill);
    engine::Field(v, "m_overdriveButton", m_overdriveButton);
    engine::Field(v, "m_overdriveSkill", m_overdriveSkill);
    engine::Field(v, "m_backupPowerButton", m_backupPowerButton);
    engine::Field(v, "m_backupPowerSkill", m_backupPowerSkill);
    engine::Field(v, "m_shieldEffectivenessText", m_shieldEffectivenessText);
    engine::Field(v, "m_shieldEffectivenessColor", m_shieldEffectivenessColor);
    engine::Field(v, "m_shieldEffectivenessFormat", m_shieldEffectivenessFormat);
}

// Keeps the button, the event and the id together, which is what Unsubscribe needs to undo the
// subscription later. An empty button slot is skipped, so callers can pass a handle's result
// unchecked.
void DefenceStationPanel::Subscribe(UISelectable* button, engine::Event<> UISelectable::*event,
                                    std::function<void()> handler) {
    if (!button) return;
    m_subscriptions.push_back({engine::Handle<engine::Component>(button), event, (button->*event).Subscribe(handler)});
}

// A button that can no longer be reached is passed over. Clearing the list makes a second call
// harmless.
void DefenceStationPanel::Unsubscribe() {
    for (const Subscription& s : m_subscriptions)
        if (auto* button = dynamic_cast<UISelectable*>(s.button.Get())) (button->*s.event).Unsubscribe(s.id);
    m_subscriptions.clear();
}

// The handlers capture the button's position in m_buttons, not the button itself, so the list must
// keep its order after this point.
void DefenceStationPanel::Awake() {
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        StandardButton* button = m_buttons[i].m_button.Get();
        Subscribe(button, &UISelectable::OnClick, [this, i] { PurgeConfig(i); });
        Subscribe(button, &UISelectable::OnDrag, [this, i] { Preview(i); });
        Subscribe(button, &UISelectable::OnHoverBegin, [this, i] { HoverBegin(i); });
        Subscribe(button, &UISelectable::OnHoverEnd, [this, i] { HoverEnd(i); });
    }
    Subscribe(m_cancelPurgeButton.Get(), &UISelectable::OnClick, [this] { CancelPurge(); });
}

void DefenceStationPanel::Start() { UpdatePanel(); }

// The handlers hold a raw pointer to this panel, so they must be gone before it is; a click on a
// surviving button would otherwise call into a destroyed object.
void DefenceStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    Unsubscribe();
}

DefenseStation* DefenceStationPanel::GetDefenseStation() const { return dynamic_cast<DefenseStation*>(GetStation()); }

ShipSystems* DefenceStationPanel::GetShipSystems() const {
    const DefenseStation* station = GetDefenseStation();
    return station ? station->m_shipSystems.Get() : nullptr;
}

ShipPurgeAtmosphereSystem* DefenceStationPanel::GetPurgeSystem() const {
    const ShipSystems* ship = GetShipSystems();
    return ship ? ship->GetPurgeSystem() : nullptr;
}

// Hands each skill button its skill, the character and the timer that runs the skill. Without a
// defence station the timers are null, but the buttons are still set up, so they do not keep the
// previous station's timers.
void DefenceStationPanel::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    DefenseStation* station = dynamic_cast<DefenseStation*>(forStation);
    ShipReactor* reactor = station ? station->m_reactor.Get() : nullptr;
    const struct {
        engine::Handle<LockableSkillRechargeButton>& button;
        const CrewSkillAbilityBool* skill;
        SystemTimedSkill* timer;
    } skills[] = {
        {m_stealthButton, m_stealthSkill, station ? &station->m_stealthSkillTimer : nullptr},
        {m_replenishButton, m_replenishSkill, station ? &station->m_replenishShieldSkillTimer : nullptr},
        {m_backupPowerButton, m_backupPowerSkill, station ? &station->m_backupPowerSkillTimer : nullptr},
        {m_overdriveButton, m_overdriveSkill, station ? &station->m_overdriveSkillTimer : nullptr},
        {m_empButton, m_empSkill, reactor ? &reactor->GetEMPSkill() : nullptr},
    };
    for (const auto& s : skills)
        if (LockableSkillRechargeButton* button = s.button.Get())
            button->SetUpForSkill(s.skill, forCharacter, s.timer, station);
    // Brings the panel up to date with the new station at once, without waiting for the next
    // update.
    UpdatePanel();
}

void DefenceStationPanel::Update() { UpdatePanel(); }

// Takes a position in m_buttons, which is not the configuration's number: the first button may
// carry m_configIndex 2, and then configuration 2 is purged. The preview is painted before the
// checks, so a click gives feedback even when no purge can start.
void DefenceStationPanel::PurgeConfig(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(m_buttons.size())) return;
    Preview(buttonIndex);
    ShipPurgeAtmosphereSystem* purge = GetPurgeSystem();
    const int config = m_buttons[buttonIndex].m_configIndex;
    // A button naming no configuration of this ship starts nothing.
    if (!purge || config < 0 || config >= static_cast<int>(purge->GetPurgeConfigs().size())) return;
    if (!purge->CanPurge()) return;
    DebugLogWrapper::Log("[CONTROL] Defence panel: purge " + purge->GetPurgeConfigs()[config].m_purgeConfigName);
    purge->PurgeRooms(config);
}

void DefenceStationPanel::CancelPurge() {
    ShipPurgeAtmosphereSystem* purge = GetPurgeSystem();
    if (!purge) return;
    DebugLogWrapper::Log("[CONTROL] Defence panel: cancel the purge");
    purge->CancelPurge();
}

// Paints once. While the purge system is ready the next update repaints all sprites, so the colour
// lasts only if the button is also the hovered one.
void DefenceStationPanel::Preview(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(m_buttons.size())) return;
    Paint(m_buttons[buttonIndex].m_sprites, m_purgePreviewColor);
}

void DefenceStationPanel::HoverBegin(int buttonIndex) {
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(m_buttons.size()))
        m_currentlyHovered = m_buttons[buttonIndex].m_button;
}

// Forgets the button only if it is still the recorded one. If the pointer moves from A to B and
// B's begin arrives before A's end, the late end of A must not wipe out B.
void DefenceStationPanel::HoverEnd(int buttonIndex) {
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(m_buttons.size()) &&
        m_currentlyHovered.Get() == m_buttons[buttonIndex].m_button.Get())
        m_currentlyHovered = nullptr;
}

// A countdown or a running purge takes precedence over the cargo bay; the slot is looked at in the
// remaining states only.
DefenceStationPanel::PurgeView DefenceStationPanel::ChoosePurgeView(int purgeState, bool cargoBaySlotFree) {
    switch (static_cast<ShipPurgeAtmosphereSystem::PurgeState>(purgeState)) {
        case ShipPurgeAtmosphereSystem::PurgeState::CountingDown:
            return PurgeView::CountingDown;
        case ShipPurgeAtmosphereSystem::PurgeState::Purging:
            return PurgeView::Purging;
        default:
            return cargoBaySlotFree ? PurgeView::Ready : PurgeView::CargoBayBlocked;
    }
}

// Gives the position, from 0 up to 1, within a pulse that repeats eight times over the countdown.
// With a length of 8 and 5.5 seconds left, a cycle is 1 second, 2.5 have passed and the phase is
// 0.5.
float DefenceStationPanel::PurgePulsePhase(float countdownLength, float secondsLeft) {
    const float cycle = countdownLength * 0.125f;
    // Written as a negated test so that NaN is caught along with zero and negative lengths, before
    // the division.
    if (!(cycle > 0.0f)) return 0.0f;
    const float elapsed = std::fmod(countdownLength - secondsLeft, cycle);
    // fmod keeps the sign of its first argument, so more seconds left than the length gives a
    // negative remainder. With a length of 8 and 8.25 left it is -0.25, which wraps to 0.75.
    return (elapsed < 0.0f ? elapsed + cycle : elapsed) / cycle;
}

// An unpowered recharger reads 0; a powered one starts at 100 and gains up to 100 more with its
// rate, so 0.25 reads 125. The figure therefore jumps from 0 to at least 100 and takes no value
// between.
int DefenceStationPanel::ShieldEffectivenessPercent(bool powered, float rechargeRateNormalised) {
    if (!powered) return 0;
    // A rate past its range (no such system should exist) still reads within 100 to 200.
    const float rate = std::isfinite(rechargeRateNormalised) ? std::clamp(rechargeRateNormalised, 0.0f, 1.0f) : 0.0f;
    return 100 + static_cast<int>(std::nearbyint(rate * 100.0f));
}

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

void DefenceStationPanel::Paint(const std::vector<engine::Handle<engine::Sprite>>& sprites,
                                const engine::Color& colour) const {
    for (const auto& sprite : sprites)
        if (engine::Sprite* s = sprite.Get()) s->SetColor(colour);
}

// Several buttons may name the same configuration, and the sprites of all of them are painted.
void DefenceStationPanel::PaintConfig(int configIndex, const engine::Color& colour) const {
    for (const ButtonSetup& b : m_buttons)
        if (b.m_configIndex == configIndex) Paint(b.m_sprites, colour);
}

void DefenceStationPanel::UpdatePanel() {
    m_swipe.Update();
    UpdatePurge();
    UpdateShieldEffectiveness();
}

// Chooses the view first, for a ship with or without a purge system, then does the logging and
// painting that need the system itself.
void DefenceStationPanel::UpdatePurge() {
    ShipPurgeAtmosphereSystem* purge = GetPurgeSystem();
    const ShipSystems* ship = GetShipSystems();
    const auto* booking = dynamic_cast<const IShipAlignmentSlotBooking*>(ship ? ship->GetAlignmentBooking() : nullptr);
    // A ship without a slot booking has nothing that could block the bay, so it counts as free.
    const bool slotFree = !booking || booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock);
    const int state = purge ? static_cast<int>(purge->GetState()) : 0;
    const PurgeView view = ChoosePurgeView(state, slotFree);
    Show(m_purgeReadyHierachy, view == PurgeView::Ready);
    Show(m_prePurgeCountdownHierarchy, view == PurgeView::CountingDown);
    Show(m_purgeInProgressHierarchy, view == PurgeView::Purging);
    Show(m_cargoBayBlockedHierarchy, view == PurgeView::CargoBayBlocked);
    if (!purge) return;
    // Headless runs follow the purge by these lines.
    if (state != m_lastPurgeState) {
        if (view == PurgeView::Purging) DebugLogWrapper::Log("[CONTROL] Defence panel: purging");
        if (state == 0 && m_lastPurgeState == 2) DebugLogWrapper::Log("[CONTROL] Defence panel: the purge is over");
        m_lastPurgeState = state;
    }
    switch (purge->GetState()) {
        case ShipPurgeAtmosphereSystem::PurgeState::Purging:
            // Only the running configuration is painted; the other sprites keep the colour they
            // had.
            PaintConfig(purge->GetCurrentPurgeConfigIndex(), m_purgingColor);
            break;
        case ShipPurgeAtmosphereSystem::PurgeState::CountingDown: {
            const float phase = PurgePulsePhase(purge->GetPurgeActivateDelay(), purge->GetPurgeCurrentCountdown());
            if (m_prePurgeGradient)
                PaintConfig(purge->GetCurrentPurgeConfigIndex(), m_prePurgeGradient->GetGradient().Evaluate(phase));
            m_cachedCountdownValue.SetValue(purge->GetPurgeCurrentCountdown());
            if (TextSetter* text = m_prePurgeCountdownText.Get()) text->SetText(m_cachedCountdownValue.GetProcessed());
            break;
        }
        // Only this state resets the colours, so the tint of a purge or countdown goes away on the
        // first update after it ends.
        case ShipPurgeAtmosphereSystem::PurgeState::Ready: {
            const bool canPurge = purge->CanPurge();
            for (const ButtonSetup& b : m_buttons)
                if (StandardButton* button = b.m_button.Get(); button && button->IsInteractionEnabled() != canPurge)
                    button->SetInteractionEnabled(canPurge);
            // The order matters: everything goes back to the default first, then the hovered
            // button's sprites are painted over it. The other way round the preview would be lost.
            Paint(m_allSprites, m_defaultColor);
            for (const ButtonSetup& b : m_buttons)
                if (m_currentlyHovered && b.m_button.Get() == m_currentlyHovered.Get())
                    Paint(b.m_sprites, m_purgePreviewColor);
            break;
        }
    }
}

// The colour always follows the percentage, even while the text shows the overdrive wording in
// place of the number.
void DefenceStationPanel::UpdateShieldEffectiveness() {
    const ShipSystems* ship = GetShipSystems();
    const ShipShieldRechargeReactorPower* recharger = ship ? ship->GetShieldRecharger() : nullptr;
    const bool powered = recharger && recharger->IsPowered();
    const int percent = ShieldEffectivenessPercent(powered, powered ? recharger->GetRechargeRateNormalised() : 0.0f);
    if (ValueToTextColour* colour = m_shieldEffectivenessColor.Get()) colour->SetColor(static_cast<float>(percent));
    TextSetter* text = m_shieldEffectivenessText.Get();
    if (!text) return;
    DefenseStation* station = GetDefenseStation();
    const bool overdrive =
        station && station->m_overdriveSkillTimer.GetCurrentState() == SystemTimedSkill::SkillState::Running;
    if (overdrive) {
        // The flag limits the language lookup to the first update of an overdrive. It is cleared
        // as soon as the skill stops running, so the number returns and the next overdrive writes
        // its wording again.
        if (!m_showingOverdriveText) text->SetTextFromLanguageString("station_panel_defense_shield_overdrive");
        m_showingOverdriveText = true;
        return;
    }
    m_showingOverdriveText = false;
    m_shieldEffectiveness.SetValue(percent);
    text->SetText(m_shieldEffectiveness.GetProcessed());
}
