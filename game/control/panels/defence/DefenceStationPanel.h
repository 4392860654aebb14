// The defence station's panel: purge a group of rooms from the room plan (a press previews the
// group and starts the countdown; the countdown can be called off), the officer's five skills, and
// the shields' effectiveness. The plan colours follow the purge: hovered groups preview, the group
// counting down pulses eight times over the countdown, the purging group keeps one colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/control/panels/StationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class CrewSkillAbilityBool;
class DefenseStation;
class LockableSkillRechargeButton;
class ReusableGradient;
class SetActiveWrapper;
class ShipPurgeAtmosphereSystem;
class ShipShieldRechargeReactorPower;
class ShipSystems;
class StandardButton;
class TextSetter;
class UISelectable;
class ValueToTextColour;
namespace engine {
class Sprite;
}

class DefenceStationPanel : public StationPanel {
public:
    struct ButtonSetup {
        engine::Handle<StandardButton> m_button;
        int m_configIndex = 0;
        std::vector<engine::Handle<engine::Sprite>> m_sprites;
        void VisitFields(engine::FieldVisitor& v);
    };
    // Which of the four purge looks shows.
    enum class PurgeView : int { Ready = 0, CountingDown = 1, Purging = 2, CargoBayBlocked = 3 };

    DefenceStationPanel();
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void PurgeConfig(int buttonIndex);
    void CancelPurge();
    void UpdatePanel();

    // The purge look for a purge state (Ready 0, CountingDown 1, Purging 2) and whether the
    // cargo-bay dock slot is free: a taken slot blocks only a purge that has not started.
    static PurgeView ChoosePurgeView(int purgeState, bool cargoBaySlotFree);
    // Where the countdown's pulse stands, 0 to 1: it repeats eight times over a countdown of
    // `countdownLength` seconds with `secondsLeft` to go. A countdown of no length stands at 0.
    static float PurgePulsePhase(float countdownLength, float secondsLeft);
    // 0 unpowered, else 100 plus the normalised recharge rate as a percentage (nearest, ties to
    // even): 100 to 200.
    static int ShieldEffectivenessPercent(bool powered, float rechargeRateNormalised);

    DefenseStation* GetDefenseStation() const;
    ShipSystems* GetShipSystems() const;
    ShipPurgeAtmosphereSystem* GetPurgeSystem() const;

    std::vector<ButtonSetup> m_buttons;
    std::vector<engine::Handle<engine::Sprite>> m_allSprites;
    engine::Color m_defaultColor{1, 1, 1, 1};
    engine::Color m_purgePreviewColor{1, 0.8f, 0.2f, 1};
    engine::Color m_purgingColor{1, 0.3f, 0.2f, 1};
    const ReusableGradient* m_prePurgeGradient = nullptr;
    engine::Handle<SetActiveWrapper> m_purgeReadyHierachy;
    engine::Handle<SetActiveWrapper> m_prePurgeCountdownHierarchy;
    engine::Handle<SetActiveWrapper> m_purgeInProgressHierarchy;
    engine::Handle<SetActiveWrapper> m_cargoBayBlockedHierarchy;
    engine::Handle<TextSetter> m_prePurgeCountdownText;
    engine::Handle<StandardButton> m_cancelPurgeButton;
    engine::Handle<LockableSkillRechargeButton> m_stealthButton;
    const CrewSkillAbilityBool* m_stealthSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_replenishButton;
    const CrewSkillAbilityBool* m_replenishSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_empButton;
    const CrewSkillAbilityBool* m_empSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_overdriveButton;
    const CrewSkillAbilityBool* m_overdriveSkill = nullptr;
    engine::Handle<LockableSkillRechargeButton> m_backupPowerButton;
    const CrewSkillAbilityBool* m_backupPowerSkill = nullptr;
    engine::Handle<TextSetter> m_shieldEffectivenessText;
    engine::Handle<ValueToTextColour> m_shieldEffectivenessColor;
    std::string m_shieldEffectivenessFormat;
    ProcessedLanguageDataHelpers::ProcessedLanguageFloat m_cachedCountdownValue{1};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_shieldEffectiveness{"{0}%", false};
    engine::Handle<StandardButton> m_currentlyHovered;
    StationPanelSwipe m_swipe;

private:
    struct Subscription {
        engine::Handle<engine::Component> button;
        engine::Event<> UISelectable::*event;
        engine::SubscriptionId id;
    };
    void Subscribe(UISelectable* button, engine::Event<> UISelectable::*event, std::function<void()> handler);
    void Unsubscribe();
    void Preview(int buttonIndex);
    void HoverBegin(int buttonIndex);
    void HoverEnd(int buttonIndex);
    void UpdatePurge();
    void UpdateShieldEffectiveness();
    void Paint(const std::vector<engine::Handle<engine::Sprite>>& sprites, const engine::Color& colour) const;
    void PaintConfig(int configIndex, const engine::Color& colour) const;

    std::vector<Subscription> m_subscriptions;
    bool m_showingOverdriveText = false;
    int m_lastPurgeState = 0;
};
