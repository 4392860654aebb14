// The button of one timed crew skill on a station panel. A crew member who lacks the skill sees
// it locked with the level that unlocks it; otherwise the button starts the station's timer (its
// recharge slowed or sped by the slow-down areas acting on the member), cancels a running skill
// that may be cancelled, and shows the ready, running and recharging states.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/ship/stations/SystemTimedSkill.h"

namespace engine {
class GameObject;
}
class CharacterAvatar;
class CrewSkillAbilityBool;
class RechargeButton;
class TextSetter;

class LockableSkillRechargeButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The timer belongs to `timerOwner` (its station) and is used only while that lives.
    void SetUpForSkill(const CrewSkillAbilityBool* skill, CharacterAvatar* character, SystemTimedSkill* skillTimer,
                       engine::Component* timerOwner);
    void DoSkill();
    void SetFromState();
    bool IsUnlocked() const { return m_isUnlocked; }
    // The recharge a press starts with: the skill's, times the member's slow-down factor.
    float GetRechargeTimeFor(const CharacterAvatar* character) const;

    engine::Handle<RechargeButton> m_rechargeButton;
    engine::Handle<TextSetter> m_lockText;
    engine::Handle<engine::GameObject> m_unlockedHierarchy;
    engine::Handle<engine::GameObject> m_lockedHierarchy;
    std::string m_levelUnlockTextFormat = "role_skill_level_x";
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumber{"{0}", false};
    const CrewSkillAbilityBool* m_abilityData = nullptr;
    // The station's timer; the station owns it and outlives the panel's use of it.
    SystemTimedSkill* m_skillTimer = nullptr;
    engine::Handle<engine::Component> m_timerOwner;
    bool m_isUnlocked = false;
    engine::Handle<CharacterAvatar> m_character;
    SystemTimedSkill::SkillState m_lastSkillState = SystemTimedSkill::SkillState::Ready;

private:
    SystemTimedSkill* Timer() const;
    engine::SubscriptionId m_clickSubscription{};
    bool m_subscribed = false;
};
