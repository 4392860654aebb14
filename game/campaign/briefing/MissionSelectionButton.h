// One entry of the briefing's mission list: the offer's title, one risk mark for its risk value,
// and the marks of a replay, a champion hunt, a rescue, a critical and an away-team mission.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class CampaignMissionData;
class LayoutGrid;
class SetActiveWrapper;
class TextSetter;

class MissionSelectionButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUp(CampaignMissionData& cmd, int32_t seed);

    engine::Handle<TextSetter> m_titleText;
    std::vector<engine::Handle<SetActiveWrapper>> m_riskHierarchies;
    engine::Handle<SetActiveWrapper> m_rescue;
    engine::Handle<SetActiveWrapper> m_champion;
    engine::Handle<SetActiveWrapper> m_replay;
    engine::Handle<SetActiveWrapper> m_critical;
    engine::Handle<SetActiveWrapper> m_awayTeam;
    engine::Handle<LayoutGrid> m_iconLayoutGrid;
    engine::Handle<engine::GameObject> m_awayTeamSheenOptional;
};
