// The role icons and level numbers of a crew card: one look for a member with a single role, one
// for a member with a secondary role as well.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class CrewMemberData;
class MultiFontTextMesh;

class CrewMemberRoleDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Setup(CrewMemberData& member);

    engine::Handle<engine::GameObject> m_singleSkillHierarchy;
    engine::Handle<engine::GameObject> m_dualSkillHierarchy;
    std::vector<engine::Handle<engine::Sprite>> m_primarySkillSprites;
    std::vector<engine::Handle<engine::Sprite>> m_secondarySkillSprite;
    std::vector<engine::Handle<MultiFontTextMesh>> m_primarySkillLevels;
    std::vector<engine::Handle<MultiFontTextMesh>> m_secondarySkillLevels;

private:
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumberPrimary;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumberSecondary;
};
