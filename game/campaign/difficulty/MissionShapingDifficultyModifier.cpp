/*
 * Turns each area entry into one difficulty value for the influencer. Awake subscribes to the area
 * manager's event, whose handler UpdateValues gathers tier, research, risk and option, takes the
 * area's offset, lets ShapingValue add them up and clamps the sum to 0 to 1. The only progress
 * kept between entries is m_index, so UpdateValues should run once per entry: an extra call would
 * use up an offset.
 */
#include "game/campaign/difficulty/MissionShapingDifficultyModifier.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(MissionShapingDifficultyModifier);

void MissionShapingDifficultyModifier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_influencer", m_influencer);
    engine::Field(v, "m_offsetsDiminish", m_offsetsDiminish);
}

void MissionShapingDifficultyModifier::Awake() {
    if (AreaManager* areas = AreaManager::Instance()) {
        // The callback captures this, so the subscription must not outlive the component;
        // OnDestroy removes it.
        m_subscription = areas->OnEnterArea.Subscribe([this](AreaData* area) { UpdateValues(area); });
        m_subscribed = true;
    }
}

void MissionShapingDifficultyModifier::OnDestroy() {
    if (!m_subscribed) return;
    if (AreaManager* areas = AreaManager::InstanceDontFetch()) areas->OnEnterArea.Unsubscribe(m_subscription);
    m_subscribed = false;
}

// Reads the entry before advancing, so the start area and the first area after it share entry 0.
// With offsets {0.3, 0.1} the start area gives 0.3, the next area 0.3, and later ones 0.1. The
// index keeps growing past the table, and the clamp then repeats the last entry.
float MissionShapingDifficultyModifier::TakeAreaOffset(bool isStartArea) {
    float offset = 0.0f;
    if (!m_offsetsDiminish.empty()) {
        const int32_t last = static_cast<int32_t>(m_offsetsDiminish.size()) - 1;
        offset = m_offsetsDiminish[static_cast<size_t>(std::clamp(m_index, 0, last))];
    }
    if (!isStartArea) ++m_index;
    return offset;
}

// For example, tier offset 0.3, research 9000, risk 4, PanicStation and area offset 0.4 give 0.3 -
// 0.1 - 0.5 + 0.4 = 0.1. In the target area the 0.4 is left out, and the resulting -0.3 is clamped
// to 0 by the caller. Research of exactly 8000 does not yet count the risk.
float MissionShapingDifficultyModifier::ShapingValue(float tierOffset, int32_t research, int32_t risk,
                                                     SaveData::Difficulty option, float areaOffset, bool isTargetArea) {
    float value = tierOffset;
    if (research > c_riskResearchThreshold) {
        switch (risk) {
            case 0:
                value += 0.4f;
                break;
            case 1:
                value += 0.3f;
                break;
            case 3:
            case 4:
                value -= 0.1f;
                break;
            case 5:
                value -= 0.15f;
                break;
            default:
                break;
        }
    }
    if (option == SaveData::Difficulty::PanicStation) value -= 0.5f;
    if (option == SaveData::Difficulty::Casual) value += 0.5f;
    if (!isTargetArea) value += areaOffset;
    return value;
}

void MissionShapingDifficultyModifier::UpdateValues(AreaData* area) {
    const SaveData* save = campaign_context::CurrentSave();
    const GameDifficultySettings* settings = campaign_context::CurrentDifficultySettings();
    const CurrentGameState* state = CurrentGameState::Instance();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    const auto* mission = info ? dynamic_cast<const MissionData*>(info->m_missionData) : nullptr;
    const auto* campaignMission =
        info ? dynamic_cast<const CampaignMissionData*>(info->m_campaignMissionData) : nullptr;

    const float tierOffset = settings ? settings->GetCurrentDifficultySetting(save ? save->GetHistoryOffset() : 0)
                                            .m_shapingDifficultyModifierOffset
                                      : 0.0f;
    const bool isStart = mission && area == mission->GetStartArea();
    const bool isTarget = mission && area == mission->GetTargetArea();
    // Taken for the target area too, although ShapingValue ignores it there, so the index still
    // advances.
    const float areaOffset = TakeAreaOffset(isStart);
    // Absent data falls back to values that add nothing: research 0 skips the risk, risk 2 has no
    // share of its own, and Classic shifts nothing.
    const float value =
        ShapingValue(tierOffset, save ? save->GetResearch() : 0, campaignMission ? campaignMission->GetRiskValue() : 2,
                     save ? save->GetCurrentGameDifficulty() : SaveData::Difficulty::Classic, areaOffset, isTarget);
    if (BalanceReactionInfluencer* influencer = m_influencer.Get())
        influencer->SetDifficultyValue(std::clamp(value, 0.0f, 1.0f));
}
