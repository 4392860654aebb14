/*
 * Plays out one objective line of the debriefing and formats the amounts shown on it. DoStatus
 * runs as a routine: it writes the description, waits, then takes the failure branch or the
 * success branch, and the latter passes the credits and then the research to ShowReward. The waits
 * go through the screen controller handed in, so its fast-forward state shortens them. A handle
 * that resolves to nothing skips its own element without stopping the routine.
 */
#include "game/campaign/debriefing/DebriefingObjectiveDisplay.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DebriefingObjectiveDisplay);

std::string DebriefingObjectiveDisplay::FormatAmount(int32_t value) {
    // Widened to 64 bits before negating, because the lowest int32_t has no positive counterpart
    // in 32 bits. The sign is kept apart from the digits so that it does not upset the grouping.
    const std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is still to come: for 12345 that is at
        // i = 2, as 5 - 2 = 3. The check on i keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

void DebriefingObjectiveDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_descriptionText", m_descriptionText);
    engine::Field(v, "m_successHierarchy", m_successHierarchy);
    engine::Field(v, "m_failureHierarchy", m_failureHierarchy);
    engine::Field(v, "m_preDisplayTime", m_preDisplayTime);
    engine::Field(v, "m_postDisplayTime", m_postDisplayTime);
    engine::Field(v, "m_rewardsDelay", m_rewardsDelay);
    engine::Field(v, "m_backgroundToHide", m_backgroundToHide);
    engine::Field(v, "m_rewardsResearchHierarchy", m_rewardsResearchHierarchy);
    engine::Field(v, "m_rewardsCreditsHierarchy", m_rewardsCreditsHierarchy);
    engine::Field(v, "m_researchValue", m_researchValue);
    engine::Field(v, "m_creditsValue", m_creditsValue);
}

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DebriefingObjectiveDisplay::ShowReward(const engine::Handle<TextSetter>& value,
                                            const engine::Handle<engine::GameObject>& hierarchy, int32_t amount,
                                            Reward kind) {
    if (TextSetter* t = value.Get()) t->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(FormatAmount(amount))));
    Show(hierarchy, true);
    // The payment does not depend on the text or the hierarchy being set. A second call for the
    // same reward would pay it again.
    SaveData* save = campaign_context::CurrentSave();
    if (!save) return;
    if (kind == Reward::Credits)
        save->ModifyCredits(amount);
    else
        save->ModifyResearch(amount);
}

// Takes the research before the funds but shows and pays the funds first, so the two int32_t
// arguments are easy to swap by mistake.
engine::Routine DebriefingObjectiveDisplay::DoStatus(ProcessedStringPtr description, bool success,
                                                     int32_t researchReward, int32_t fundsReward,
                                                     DebriefingScreenController& dsc) {
    if (TextSetter* text = m_descriptionText.Get()) text->SetText(description ? description : ProcessedString::Empty());
    co_await dsc.YieldFastForward(m_preDisplayTime);
    Show(m_backgroundToHide, false);
    // A failed objective leaves here, before either ShowReward call, so its rewards are neither
    // shown nor paid.
    if (!success) {
        engine::Audio::PostEvent("DEBRIEF_OBJECTIVE_FAIL", &GetGameObject());
        Show(m_failureHierarchy, true);
        co_await dsc.YieldFastForward(m_postDisplayTime);
        co_return;
    }
    engine::Audio::PostEvent("DEBRIEF_OBJECTIVE_COMPLETE", &GetGameObject());
    Show(m_successHierarchy, true);
    co_await dsc.YieldFastForward(m_rewardsDelay);
    DebriefingObjectiveDisplay::ShowReward(m_creditsValue, m_rewardsCreditsHierarchy, fundsReward,
                                           DebriefingObjectiveDisplay::Reward::Credits);
    co_await dsc.YieldFastForward(m_rewardsDelay);
    DebriefingObjectiveDisplay::ShowReward(m_researchValue, m_rewardsResearchHierarchy, researchReward,
                                           DebriefingObjectiveDisplay::Reward::Research);
    co_await dsc.YieldFastForward(m_postDisplayTime);
}
