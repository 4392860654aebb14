/*
 * Writes a champion's name, defeated state and icon into one briefing entry, leaving out a part
 * whose handle is empty.
 */
#include "game/campaign/briefing/BriefingChampionInfo.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(BriefingChampionInfo);

void BriefingChampionInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_championName", m_championName);
    engine::Field(v, "m_defeatedHierarchy", m_defeatedHierarchy);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
}

// An entry can be set up again for another champion: each part present is overwritten, and passing
// false for isDefeated switches off a mark left on earlier.
void BriefingChampionInfo::SetUp(const ReravidChampionData& pcd, bool isDefeated) {
    if (TextSetter* name = m_championName.Get()) name->SetText(campaign_context::Text(pcd.GetName()));
    if (engine::GameObject* defeated = m_defeatedHierarchy.Get()) defeated->SetActive(isDefeated);
    // Its own copy: the entries share one template material.
    if (engine::Renderer* portrait = m_portraitRenderer.Get())
        if (engine::Material* material = portrait->GetMaterial()) material->SetMainTexture(pcd.GetCharacterIcon());
}
