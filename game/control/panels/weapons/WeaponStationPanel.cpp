/*
 * Fills a turret panel from the station it is set up with and passes button presses back to it.
 * SetUpInternal stores the station first, because the helpers for pods, names and power needs read
 * it from there, then draws the markers and names and runs Update once. The pod in use and the
 * automatic-switch state are read from the station side each time, so every redraw follows a
 * change made there. A turret without a pod selection counts as one weapon in slot 0, and a
 * missing station gives empty or false answers.
 */
#include "game/control/panels/weapons/WeaponStationPanel.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/LockableSkillHierarchy.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/widgets/ValueToTextColour.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/stations/WeaponStation.h"

VX_REGISTER_COMPONENT(WeaponStationPanel);

void WeaponStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_focusSkillButton", m_focusSkillButton);
    engine::Field(v, "m_focusSkill", m_focusSkill);
    engine::Field(v, "m_overdriveSkillButton", m_overdriveSkillButton);
    engine::Field(v, "m_overdriveSkill", m_overdriveSkill);
    engine::Field(v, "m_boostSkillButton", m_boostSkillButton);
    engine::Field(v, "m_boostSkill", m_boostSkill);
    engine::Field(v, "m_boostSkill2", m_boostSkill2);
    engine::Field(v, "m_backupPowerSkillButton", m_backupPowerSkillButton);
    engine::Field(v, "m_backupPowerSkill", m_backupPowerSkill);
    engine::Field(v, "m_autoSwitchSkill", m_autoSwitchSkill);
    engine::Field(v, "m_switchWeaponButton", m_switchWeaponButton);
    engine::Field(v, "m_autoSwitchWeaponButton", m_autoSwitchWeaponButton);
    engine::Field(v, "m_autoSwitchLockableHierarchy", m_autoSwitchLockableHierarchy);
    engine::Field(v, "m_effectivenessText", m_effectivenessText);
    engine::Field(v, "m_effectivenessColor", m_effectivenessColor);
    engine::Field(v, "m_aimText", m_aimText);
    engine::Field(v, "m_aimColor", m_aimColor);
    engine::Field(v, "m_aimingSkill", m_aimingSkill);
    engine::Field(v, "m_weaponActive", m_weaponActive);
    engine::Field(v, "m_weaponDisabled", m_weaponDisabled);
    engine::Field(v, "m_weaponNameActive", m_weaponNameActive);
    engine::Field(v, "m_weaponNameDisabled", m_weaponNameDisabled);
    engine::Field(v, "m_noWeaponText", m_noWeaponText);
    engine::Field(v, "m_energyWeapon", m_energyWeapon);
    engine::Field(v, "m_nonEnergyWeapon", m_nonEnergyWeapon);
    engine::Field(v, "m_lineBreakFormat", m_lineBreakFormat);
    engine::Field(v, "m_reactorPowerRequired", m_reactorPowerRequired);
}

// Subscribes each button that is present and keeps its subscription id. The flag at the end tells
// OnDestroy that the ids were filled in.
void WeaponStationPanel::Awake() {
    if (UISelectable* button = m_switchWeaponButton.Get())
        m_switchSubscription = button->OnClick.Subscribe(this, &WeaponStationPanel::SwitchWeaponPressed);
    if (TwoStateButton* button = m_autoSwitchWeaponButton.Get())
        m_autoSwitchSubscription = button->OnClick.Subscribe(this, &WeaponStationPanel::ToggleAutoSwitch);
    m_subscribed = true;
}

// Runs the base clean-up in any case, then removes the handlers, which point at this panel, from
// whichever buttons still resolve. Clearing the flag makes a second call harmless.
void WeaponStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    if (!m_subscribed) return;
    if (UISelectable* button = m_switchWeaponButton.Get()) button->OnClick.Unsubscribe(m_switchSubscription);
    if (TwoStateButton* button = m_autoSwitchWeaponButton.Get()) button->OnClick.Unsubscribe(m_autoSwitchSubscription);
    m_subscribed = false;
}

// Rounds instead of truncating, so 0.876 gives 88 and not 87. In the default rounding mode a tie
// such as 0.125, or 12.5 percent, becomes 12.
int WeaponStationPanel::Percent(float multiplier) { return static_cast<int>(std::nearbyint(multiplier * 100.0f)); }

// Returns null both without a station and for a station that has no pod selection, so callers
// treat null as the single-weapon case.
IWeaponPodSelection* WeaponStationPanel::GetPodSelection() const {
    const WeaponStation* station = m_currentStation.Get();
    return station ? station->GetPodSelection() : nullptr;
}

bool WeaponStationPanel::IsComboWeapon() const {
    const IWeaponPodSelection* pod = GetPodSelection();
    return pod && pod->IsComboWeapon();
}

// Falls back to slot 0, the slot that GetWeaponName and WeaponRequiresPower use for a single
// weapon.
int WeaponStationPanel::CurrentPod() const {
    const IWeaponPodSelection* pod = GetPodSelection();
    return pod ? pod->GetCurrentWeaponPod() : 0;
}

// A pod selection answers for any index it is given. Otherwise the station's turret is asked
// through its weapon interface, and only for slot 0; slot 1, or a turret without that interface,
// yields an empty name.
std::u16string WeaponStationPanel::GetWeaponName(int podIndex) const {
    if (const IWeaponPodSelection* pod = GetPodSelection()) return pod->GetWeaponName(podIndex);
    const WeaponStation* station = m_currentStation.Get();
    const auto* turret = station ? dynamic_cast<const IShipTurretWeapon*>(station->m_shipTurret.Get()) : nullptr;
    return turret && podIndex == 0 ? turret->GetCurrentWeaponName() : std::u16string();
}

// With a pod selection, a pod whose stats cannot be read counts as needing no power. Without one,
// the station answers for slot 0 and other slots are false.
bool WeaponStationPanel::WeaponRequiresPower(int podIndex) const {
    if (const IWeaponPodSelection* pod = GetPodSelection()) {
        PodWeaponStats stats;
        return pod->GetWeaponStats(podIndex, stats) && stats.m_requiresPower;
    }
    const WeaponStation* station = m_currentStation.Get();
    return station && podIndex == 0 && station->IsEnergyWeapon();
}

// Looks up a slot in a list filled from content, which may be shorter than two entries. An index
// outside the list gives null, just as an unresolved handle does, so callers need one check.
template <class T>
static T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

static void Show(SetActiveWrapper* wrapper, bool show) {
    if (wrapper) wrapper->SetActiveFast(show);
}

// Sets the state only when it differs, since Update calls this every frame for the switch button
// of a combo weapon.
static void Enable(UISelectable* button, bool enabled) {
    if (button && button->IsInteractionEnabled() != enabled) button->SetInteractionEnabled(enabled);
}

// Drives the two markers of a slot as opposites, so that one of them is on and the other off. A
// slot missing from either list is skipped.
void WeaponStationPanel::ShowPod(int podIndex, bool active) {
    Show(At(m_weaponActive, podIndex), active);
    Show(At(m_weaponDisabled, podIndex), !active);
}

// Needs a combo weapon as well as the station's setting, so a single-weapon turret never lights
// the toggle even if its station has automatic switching enabled.
void WeaponStationPanel::RefreshAutoSwitchHighlight() {
    const WeaponStation* station = m_currentStation.Get();
    if (TwoStateButton* button = m_autoSwitchWeaponButton.Get())
        button->SetHighlighted(IsComboWeapon() && station && station->GetAutoSwitchEnabled());
}

// Answers false when the skill, the character, its crew data or the role catalogue is missing, so
// a panel set up without a character counts as unskilled.
static bool HasSkill(const CrewSkillAbilityBool* skill, const CharacterAvatar* character) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewMemberData* data = character ? character->GetCrewMemberData() : nullptr;
    return skill && data && roles && roles->DoesCharacterHaveSkill(*skill, *data);
}

// The cast yields null for a station of another type. Set-up still runs then: the skill buttons
// get null timers and the panel takes the single-weapon layout.
void WeaponStationPanel::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    WeaponStation* station = dynamic_cast<WeaponStation*>(forStation);
    m_currentStation = station;
    // Pairs each skill button with its skill and the station's recharge timer, so one loop can set
    // up all four. The boost button takes the second boost skill when the character has it,
    // otherwise the first, and both share one timer.
    const struct {
        engine::Handle<LockableSkillRechargeButton>& button;
        const CrewSkillAbilityBool* skill;
        SystemTimedSkill* timer;
    } skills[] = {
        {m_focusSkillButton, m_focusSkill, station ? &station->GetFocusSkillRecharge() : nullptr},
        {m_overdriveSkillButton, m_overdriveSkill, station ? &station->GetOverdriveSkillRecharge() : nullptr},
        {m_boostSkillButton, HasSkill(m_boostSkill2, forCharacter) ? m_boostSkill2 : m_boostSkill,
         station ? &station->GetBoostSkillRecharge() : nullptr},
        {m_backupPowerSkillButton, m_backupPowerSkill, station ? &station->GetBackupPowerSkillRecharge() : nullptr},
    };
    for (const auto& s : skills)
        if (LockableSkillRechargeButton* button = s.button.Get())
            button->SetUpForSkill(s.skill, forCharacter, s.timer, station);

    const bool combo = IsComboWeapon();
    RefreshAutoSwitchHighlight();
    // The toggle can be pressed only with two weapons to switch between and a character who has
    // the skill. The hierarchy below receives the skill and character whatever the weapon is.
    Enable(m_autoSwitchWeaponButton.Get(), combo && HasSkill(m_autoSwitchSkill, forCharacter));
    if (LockableSkillHierarchy* hierarchy = m_autoSwitchLockableHierarchy.Get())
        hierarchy->SetUpForSkill(m_autoSwitchSkill, forCharacter);

    // A combo weapon fills both slots from its pod selection. A single weapon marks slot 0 active
    // and slot 1 inactive, and slot 1's inactive label gets the no-weapon text in place of a name.
    if (combo) {
        SetWeaponStateMulti();
    } else {
        Enable(m_switchWeaponButton.Get(), false);
        ShowPod(0, true);
        ShowPod(1, false);
        SetWeaponPodName(0);
        const LanguageCatalogue* language = LanguageCatalogue::Instance();
        if (TextSetter* name = At(m_weaponNameDisabled, 1); name && language)
            name->SetText(language->GetNamedText(m_noWeaponText)->GetProcessed());
    }

    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewMemberData* data = forCharacter ? forCharacter->GetCrewMemberData() : nullptr;
    // Stays 0 when the skill, crew data or catalogue is missing. The character's accuracy then
    // scales it: a boost of 0.5 with an accuracy of 1.2 gives a base of 0.6.
    const float boost = m_aimingSkill && data && roles ? roles->GetBoostForSkill(*m_aimingSkill, *data) : 0.0f;
    m_aimSkillBase = boost * (forCharacter ? forCharacter->GetAccuracyBoost() : 1.0f);
    SetCurrentWeaponInfo();
    // Comes last because it turns the aim base computed above into the displayed percentage, so
    // the first values do not wait for the next frame.
    Update();
}

// Switches first and redraws afterwards, since both redraw steps ask the pod selection which pod
// is current. It leaves automatic switching as it was; only the button's handler turns that off.
void WeaponStationPanel::SwitchWeapon() {
    if (IWeaponPodSelection* pod = GetPodSelection()) pod->SwitchWeapon();
    SetWeaponStateMulti();
    SetCurrentWeaponInfo();
}

void WeaponStationPanel::SwitchWeaponPressed() {
    DebugLogWrapper::Log("[CONTROL] Weapon panel: switch weapon");
    SwitchWeapon();
    if (WeaponStation* station = m_currentStation.Get()) station->SetAutoSwitchEnabled(false);
    RefreshAutoSwitchHighlight();
}

// Flips the station's own setting, then reads it back for the log and the highlight, so both
// report what the station holds.
void WeaponStationPanel::ToggleAutoSwitch() {
    WeaponStation* station = m_currentStation.Get();
    if (!station) return;
    station->SetAutoSwitchEnabled(!station->GetAutoSwitchEnabled());
    DebugLogWrapper::Log(std::string("[CONTROL] Weapon panel: automatic switching ") +
                         (station->GetAutoSwitchEnabled() ? "on" : "off"));
    RefreshAutoSwitchHighlight();
}

// Redraws both slots from the current pod: with pod 1 in use, slot 0 shows its inactive marker and
// slot 1 its active one. Without a pod selection the switch button is disabled.
void WeaponStationPanel::SetWeaponStateMulti() {
    const IWeaponPodSelection* pod = GetPodSelection();
    Enable(m_switchWeaponButton.Get(), pod && pod->CanSwitchWeapon());
    const int current = CurrentPod();
    for (int podIndex = 0; podIndex < 2; ++podIndex) {
        SetWeaponPodName(podIndex);
        ShowPod(podIndex, podIndex == current);
    }
}

// Writes the slot's inactive and active labels together, whichever marker is showing, so both are
// ready when the pods change places. Only the active label carries the reactor power note, joined
// to the name by the line-break format; the plain name is used if no power is needed or no
// language catalogue exists.
void WeaponStationPanel::SetWeaponPodName(int podIndex) {
    const std::u16string name = GetWeaponName(podIndex);
    const ProcessedStringPtr plain = ProcessedString::Make(name, 0);
    if (TextSetter* inactive = At(m_weaponNameDisabled, podIndex)) inactive->SetText(plain);
    TextSetter* active = At(m_weaponNameActive, podIndex);
    if (!active) return;
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    if (WeaponRequiresPower(podIndex) && language) {
        const ProcessedStringPtr note = language->GetNamedText(m_reactorPowerRequired)->GetProcessed();
        active->SetText(language->GetNamedText(m_lineBreakFormat)->GetProcessed({plain, note}));
    } else {
        active->SetText(plain);
    }
}

// Shows one of two opposite groups according to the current pod's power need, so it must run again
// after each switch.
void WeaponStationPanel::SetCurrentWeaponInfo() {
    const bool energy = WeaponRequiresPower(CurrentPod());
    for (const auto& wrapper : m_energyWeapon) Show(wrapper.Get(), energy);
    for (const auto& wrapper : m_nonEnergyWeapon) Show(wrapper.Get(), !energy);
}

void WeaponStationPanel::Update() {
    // Runs before the station check, so swiping is updated even on a panel without a weapon
    // station.
    m_swipe.Update();
    WeaponStation* station = m_currentStation.Get();
    if (!station) return;
    // Whether a switch is possible can change between frames, so it is asked again here. The combo
    // test has already shown that the pod selection is not null.
    if (IsComboWeapon()) Enable(m_switchWeaponButton.Get(), GetPodSelection()->CanSwitchWeapon());
    // The text and the colour both take the rounded percentage, so the colour matches the number
    // on screen: a multiplier of 0.876 shows 88% and is coloured as 88.
    const int effectiveness = Percent(station->GetEffectivenessMultiplier());
    m_effectivenessValue.SetValue(effectiveness);
    if (TextSetter* text = m_effectivenessText.Get()) text->SetText(m_effectivenessValue.GetProcessed());
    if (ValueToTextColour* colour = m_effectivenessColor.Get()) colour->SetColor(static_cast<float>(effectiveness));
    // The base from set-up goes through the station each frame, so the aim shown follows changes
    // in the station without a new set-up.
    const int aim = Percent(station->GetAimSkill(m_aimSkillBase));
    m_aimValue.SetValue(aim);
    if (TextSetter* text = m_aimText.Get()) text->SetText(m_aimValue.GetProcessed());
    if (ValueToTextColour* colour = m_aimColor.Get()) colour->SetColor(static_cast<float>(aim));
}
