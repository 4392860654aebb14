/*
 * Plays one champion's result as a timed sequence that the debriefing screen paces. Name and
 * portrait are filled in first, then the default view gives way to either the defeated or the
 * escaped view. Only a defeat goes on to the rewards. The waits go through the screen's
 * YieldFastForward, and the reward lines are drawn by DebriefingObjectiveDisplay::ShowReward.
 */
#include "game/campaign/debriefing/DebriefingChampionObjectiveDisplay.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/debriefing/DebriefingObjectiveDisplay.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DebriefingChampionObjectiveDisplay);

void DebriefingChampionObjectiveDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fullName", m_fullName);
    engine::Field(v, "m_defaultHierarchy", m_defaultHierarchy);
    engine::Field(v, "m_defeatedHierarchy", m_defeatedHierarchy);
    engine::Field(v, "m_escapedHierarchy", m_escapedHierarchy);
    engine::Field(v, "m_preShowDelay", m_preShowDelay);
    engine::Field(v, "m_postShowDelay", m_postShowDelay);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
    engine::Field(v, "m_rewardsResearchHierarchy", m_rewardsResearchHierarchy);
    engine::Field(v, "m_rewardsCreditsHierarchy", m_rewardsCreditsHierarchy);
    engine::Field(v, "m_researchValue", m_researchValue);
    engine::Field(v, "m_creditsValue", m_creditsValue);
    engine::Field(v, "m_rewardsDelay", m_rewardsDelay);
}

namespace {

// A handle that finds no object is skipped, so a layout may leave out any of these views.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The champion is read only before the first wait, but dbs is used after each one, so the screen
// must outlive the routine. The two rewards are ignored when isDefeated is false.
engine::Routine DebriefingChampionObjectiveDisplay::DoShowStatus(const ReravidChampionData* forChampion,
                                                                 DebriefingScreenController& dbs, bool isDefeated,
                                                                 int32_t fundsReward, int32_t researchReward) {
    if (TextSetter* name = m_fullName.Get())
        name->SetTextFromLanguageString(forChampion ? forChampion->GetName() : std::string("debrief_unknown_champion"));
    // Without a champion the texture is set to null rather than left alone, so no earlier portrait
    // stays on the card.
    if (engine::Renderer* renderer = m_portraitRenderer.Get())
        if (engine::Material* material = renderer->GetMaterial())
            material->SetMainTexture(forChampion ? forChampion->GetCharacterIcon() : nullptr);
    co_await dbs.YieldFastForward(m_preShowDelay);
    Show(m_defaultHierarchy, false);
    if (isDefeated) {
        engine::Audio::PostEvent("DEBRIEF_OBJECTIVE_COMPLETE", &GetGameObject());
        Show(m_defeatedHierarchy, true);
        // Credits and research each get their own wait so that they appear one after the other.
        // With the default delays a defeat asks for four waits of 0.5, an escape for two.
        co_await dbs.YieldFastForward(m_rewardsDelay);
        DebriefingObjectiveDisplay::ShowReward(m_creditsValue, m_rewardsCreditsHierarchy, fundsReward,
                                               DebriefingObjectiveDisplay::Reward::Credits);
        co_await dbs.YieldFastForward(m_rewardsDelay);
        DebriefingObjectiveDisplay::ShowReward(m_researchValue, m_rewardsResearchHierarchy, researchReward,
                                               DebriefingObjectiveDisplay::Reward::Research);
    } else {
        engine::Audio::PostEvent("DEBRIEF_OBJECTIVE_FAIL", &GetGameObject());
        Show(m_escapedHierarchy, true);
    }
    co_await dbs.YieldFastForward(m_postShowDelay);
}
