// A gun turret's panel: the turret's one or two weapon pods with the active one marked, a switch
// to the other pod (which also leaves the choice to the player), the automatic-switch toggle, the
// weapon's effectiveness and the gunner's aim, and the station's four timed skills. Pod markers
// and names are refreshed at set-up and on this panel's switch; the percentages every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/control/panels/StationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class ComparableAsset;
class CrewSkillAbilityBool;
class CrewSkillAbilityFloat;
class IWeaponPodSelection;
class LockableSkillHierarchy;
class LockableSkillRechargeButton;
class SetActiveWrapper;
class TextSetter;
class TwoStateButton;
class UISelectable;
class ValueToTextColour;
class WeaponStation;

class WeaponStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void SwitchWeapon();
    void SetWeaponStateMulti();
    void SetWeaponPodName(int podIndex);
    void SetCurrentWeaponInfo();
    // The switch button's press: the other pod, and no more automatic switching.
    void SwitchWeaponPressed();
    void ToggleAutoSwitch();

    WeaponStation* GetWeaponStation() const { return m_currentStation.Get(); }
    float GetAimSkillBase() const { return m_aimSkillBase; }
    // The whole percentage shown for a multiplier (nearest, ties to even).
    static int Percent(float multiplier);

    engine::Handle<LockableSkillRechargeButton> m_focusSkillButton;
    const CrewSkillAbilityBool* m_focusSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_overdriveSkillButton;
    const CrewSkillAbilityBool* m_overdriveSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_boostSkillButton;
    const CrewSkillAbilityBool* m_boostSkill = nullptr;
    const CrewSkillAbilityBool* m_boostSkill2 = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_backupPowerSkillButton;
    const CrewSkillAbilityBool* m_backupPowerSkill = nullptr;
    const CrewSkillAbilityBool* m_autoSwitchSkill = nullptr;
    engine::Handle<UISelectable> m_switchWeaponButton;
    engine::Handle<TwoStateButton> m_autoSwitchWeaponButton;
    engine::Handle<LockableSkillHierarchy> m_autoSwitchLockableHierarchy;
    engine::Handle<TextSetter> m_effectivenessText;
    engine::Handle<ValueToTextColour> m_effectivenessColor;
    engine::Handle<TextSetter> m_aimText;
    engine::Handle<ValueToTextColour> m_aimColor;
    const CrewSkillAbilityFloat* m_aimingSkill = nullptr;
    std::vector<engine::Handle<SetActiveWrapper>> m_weaponActive;
    std::vector<engine::Handle<SetActiveWrapper>> m_weaponDisabled;
    std::vector<engine::Handle<TextSetter>> m_weaponNameActive;
    std::vector<engine::Handle<TextSetter>> m_weaponNameDisabled;
    std::string m_noWeaponText;
    std::vector<engine::Handle<SetActiveWrapper>> m_energyWeapon;
    std::vector<engine::Handle<SetActiveWrapper>> m_nonEnergyWeapon;
    std::string m_lineBreakFormat;
    std::string m_reactorPowerRequired;
    engine::Handle<WeaponStation> m_currentStation;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_effectivenessValue{"{0}%", false};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_aimValue{"{0}%", false};
    float m_aimSkillBase = 0.0f;
    StationPanelSwipe m_swipe;

private:
    IWeaponPodSelection* GetPodSelection() const;
    bool IsComboWeapon() const;
    // Slot 0 of a turret without a pod selection is its one weapon.
    std::u16string GetWeaponName(int podIndex) const;
    bool WeaponRequiresPower(int podIndex) const;
    int CurrentPod() const;
    void RefreshAutoSwitchHighlight();
    void ShowPod(int podIndex, bool active);

    engine::SubscriptionId m_switchSubscription{};
    engine::SubscriptionId m_autoSwitchSubscription{};
    bool m_subscribed = false;
};
