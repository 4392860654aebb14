// A newly learnt skill in the debriefing: the role's icon, the skill's name and description and the
// role's title.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CrewRoleTypeData;
class CrewSkillAbilityBool;
namespace engine {
class Sprite;
}
class TextSetter;

class DebriefingSkillUnlockDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const CrewRoleTypeData* crtd, const CrewSkillAbilityBool* csba);

    engine::Handle<engine::Sprite> m_skillIcon;
    engine::Handle<TextSetter> m_descriptionText;
    engine::Handle<TextSetter> m_abilityName;
    engine::Handle<TextSetter> m_roleName;
};
