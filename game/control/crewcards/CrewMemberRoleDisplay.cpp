/*
 * Fills a crew card's role icons and level numbers from a member's record. Setup picks the single
 * or the dual layout by whether there is a secondary role, then passes each role to ShowRole,
 * which looks up the icon and the level in the role catalogue and writes them to the linked
 * sprites and texts.
 */
#include "game/control/crewcards/CrewMemberRoleDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(CrewMemberRoleDisplay);

namespace {

void ShowRole(const CrewMemberRoleData& role, const std::vector<engine::Handle<engine::Sprite>>& sprites,
              const std::vector<engine::Handle<MultiFontTextMesh>>& levels,
              ProcessedLanguageDataHelpers::ProcessedLanguageInt& number) {
    // Without a catalogue, or with a role type it does not know, the sprites keep their last icon.
    // The level text is still written, and a missing catalogue gives zero-based level 0, shown as
    // 1.
    const CrewRoleCatalogue* catalogue = CrewRoleCatalogue::Instance();
    const CrewRoleTypeData* type = catalogue ? catalogue->GetCrewRole(role.GetRoleType()) : nullptr;
    if (type)
        for (const auto& sprite : sprites)
            if (engine::Sprite* s = sprite.Get()) s->SetSprite(type->GetMediumIcon());
    // Levels show from 1.
    number.SetValue((catalogue ? catalogue->GetLevelZeroBased(role.GetXP()) : 0) + 1);
    for (const auto& level : levels)
        if (MultiFontTextMesh* text = level.Get()) text->SetText(number.GetProcessed());
}

}  // namespace

void CrewMemberRoleDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_singleSkillHierarchy", m_singleSkillHierarchy);
    engine::Field(v, "m_dualSkillHierarchy", m_dualSkillHierarchy);
    engine::Field(v, "m_primarySkillSprites", m_primarySkillSprites);
    engine::Field(v, "m_secondarySkillSprite", m_secondarySkillSprite);
    engine::Field(v, "m_primarySkillLevels", m_primarySkillLevels);
    engine::Field(v, "m_secondarySkillLevels", m_secondarySkillLevels);
}

// Exactly one layout is switched on. The primary lists are filled whichever one it is. Each role
// has its own number object, so the secondary level cannot overwrite the primary one.
void CrewMemberRoleDisplay::Setup(CrewMemberData& member) {
    const CrewMemberRoleData* secondary = member.GetRoleSecondary();
    if (engine::GameObject* single = m_singleSkillHierarchy.Get()) single->SetActive(secondary == nullptr);
    if (engine::GameObject* dual = m_dualSkillHierarchy.Get()) dual->SetActive(secondary != nullptr);
    if (const CrewMemberRoleData* primary = member.GetRolePrimary())
        ShowRole(*primary, m_primarySkillSprites, m_primarySkillLevels, m_levelNumberPrimary);
    // With no secondary role its sprites and texts are not cleared: they keep the previous
    // member's values while the dual layout is off.
    if (secondary) ShowRole(*secondary, m_secondarySkillSprite, m_secondarySkillLevels, m_levelNumberSecondary);
}
