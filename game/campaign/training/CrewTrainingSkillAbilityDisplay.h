// One skill line of a role on the training screen and the crew page: the skill's title and
// description, or, while the member's level is below the skill's, the locked look that also says
// at which level it comes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class CrewSkillAbilityBool;
class TextSetter;

class CrewTrainingSkillAbilityDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUpForSkill(const CrewSkillAbilityBool& skill);
    void SetLocked(const CrewSkillAbilityBool& skill);
    bool IsLocked() const { return m_locked; }
    const CrewSkillAbilityBool* GetSkill() const { return m_skill; }

    engine::Handle<engine::GameObject> m_lockedHierarchy;
    engine::Handle<engine::GameObject> m_unlockedHierarchy;
    engine::Handle<TextSetter> m_skillTitle;
    engine::Handle<TextSetter> m_skillDescription;
    engine::Handle<TextSetter> m_skillTitleLocked;
    engine::Handle<TextSetter> m_skillDescriptionLocked;
    engine::Handle<TextSetter> m_unlocksAtText;
    // "{0}" takes the 1-based level the skill unlocks at.
    std::string m_levelUnlockFormatting;

private:
    void ShowLocked(bool locked);

    const CrewSkillAbilityBool* m_skill = nullptr;
    bool m_locked = false;
};
