// Shapes a mission's dynamic difficulty by the campaign mission's risk and by how far the ship has
// come: on every area entered (the start area included) its influencer's value is set anew from
// the mission's tier, the risk (once the campaign is well under way), the difficulty option and an
// offset per area that diminishes as the mission goes on. A higher value eases the mission.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveData.h"

class AreaData;
class BalanceReactionInfluencer;

class MissionShapingDifficultyModifier : public engine::Component {
public:
    // Research above which the mission's risk shapes it.
    static constexpr int32_t c_riskResearchThreshold = 8000;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void UpdateValues(AreaData* area);

    // The area's offset: the entry for the areas entered so far (kept within the table; 0 without
    // one). Entering any area but the start area moves on to the next entry afterwards.
    float TakeAreaOffset(bool isStartArea);
    // The value before clamping: the tier's base, the risk's share above the research threshold,
    // the option's share and, except in the target area, the area offset.
    static float ShapingValue(float tierOffset, int32_t research, int32_t risk, SaveData::Difficulty option,
                              float areaOffset, bool isTargetArea);

    engine::Handle<BalanceReactionInfluencer> m_influencer;
    std::vector<float> m_offsetsDiminish;
    int32_t m_index = 0;

private:
    engine::SubscriptionId m_subscription = 0;
    bool m_subscribed = false;
};
