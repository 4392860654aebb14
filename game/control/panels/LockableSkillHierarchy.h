// The locked or unlocked look of a skill that runs no timer (a toggle beside its own button): with
// the skill the unlocked objects show its name, without it the locked objects show the level that
// unlocks it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
}
class CharacterAvatar;
class CrewSkillAbilityBool;
class TextSetter;

class LockableSkillHierarchy : public engine::Component {
public:
    static constexpr const char* c_levelUnlockTextFormat = "role_skill_level_x";

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUpForSkill(const CrewSkillAbilityBool* skill, const CharacterAvatar* character);
    bool IsUnlocked() const { return m_isUnlocked; }

    engine::Handle<engine::GameObject> m_lockedHierarchy;
    engine::Handle<engine::GameObject> m_unlockedHierarchy;
    engine::Handle<TextSetter> m_skillNameText;
    engine::Handle<TextSetter> m_lockText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumber{"{0}", false};

private:
    bool m_isUnlocked = false;
};
