/*
 * Fills one mission entry from its campaign data and the current save: title, risk mark, kind
 * marks and the away-team sheen. SetUp writes every mark on or off each time, so an entry can be
 * filled again for another mission without leftovers.
 */
#include "game/campaign/briefing/MissionSelectionButton.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(MissionSelectionButton);

void MissionSelectionButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_riskHierarchies", m_riskHierarchies);
    engine::Field(v, "m_rescue", m_rescue);
    engine::Field(v, "m_champion", m_champion);
    engine::Field(v, "m_replay", m_replay);
    engine::Field(v, "m_critical", m_critical);
    engine::Field(v, "m_awayTeam", m_awayTeam);
    engine::Field(v, "m_iconLayoutGrid", m_iconLayoutGrid);
    engine::Field(v, "m_awayTeamSheenOptional", m_awayTeamSheenOptional);
}

void MissionSelectionButton::SetUp(CampaignMissionData& cmd, int32_t seed) {
    const SaveData* save = campaign_context::CurrentSave();
    // Without a save nothing counts as completed, so no replay mark shows and a critical mission
    // keeps its mark.
    const bool completed = save && save->GetTimesCompleted(cmd.GetUniqueReference()) > 0;
    if (TextSetter* title = m_titleText.Get()) title->SetText(cmd.GetMissionTitle(seed));
    // The index is the risk value: a value of 2 lights the third mark and puts out the rest, and a
    // value outside the list lights none.
    for (size_t i = 0; i < m_riskHierarchies.size(); ++i)
        if (SetActiveWrapper* risk = m_riskHierarchies[i].Get())
            risk->SetActiveFast(static_cast<int32_t>(i) == cmd.GetRiskValue());
    auto mark = [](const engine::Handle<SetActiveWrapper>& wrapper, bool on) {
        if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(on);
    };
    mark(m_replay, completed && !cmd.IsDynamic());
    mark(m_champion, cmd.IsChampionObjectiveOnly());
    mark(m_rescue, cmd.IsRescueMission());
    mark(m_critical, cmd.IsCriticalMission() && !completed);
    mark(m_awayTeam, cmd.IsAwayTeamMission());
    // After the marks are switched, so the grid arranges the icons in their new state.
    if (LayoutGrid* grid = m_iconLayoutGrid.Get()) grid->RepositionChildren();
    // The sheen shows until some away-team mission among the campaign's runtime missions has been
    // completed, whichever mission this entry offers. Without a save or campaign it stays on.
    if (engine::GameObject* sheen = m_awayTeamSheenOptional.Get()) {
        bool anyAwayDone = false;
        if (const CampaignData* campaign = campaign_context::CurrentCampaign(); campaign && save)
            for (const CampaignMissionData* m : campaign->GetRuntimeMissions())
                anyAwayDone = anyAwayDone ||
                              (m && m->IsAwayTeamMission() && save->GetTimesCompleted(m->GetUniqueReference()) > 0);
        sheen->SetActive(!anyAwayDone);
    }
}
