/*
 * Sets the markers of a campaign progress bar from the missions on offer and those the save lists
 * as completed. The short SetUp passes the current save to the long one, which works out two
 * states for each marker: open and complete. Completing one particular mission overrides both and
 * marks the whole bar as done.
 */
#include "game/campaign/briefing/CampaignProgressBar.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/briefing/CampaignProgressMarker.h"
#include "game/frame/persistence/SaveData.h"

VX_REGISTER_COMPONENT(CampaignProgressBar);

void CampaignProgressBar::CampaignProgressMarkerPair::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionReference", m_missionReference);
    engine::Field(v, "m_marker", m_marker);
}

void CampaignProgressBar::CampaignProgressMarkerBarPair::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionReferenceStart", m_missionReferenceStart);
    engine::Field(v, "m_missionReferenceFinish", m_missionReferenceFinish);
    engine::Field(v, "m_marker", m_marker);
}

void CampaignProgressBar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_markersMissions", m_markersMissions);
    engine::Field(v, "m_markersBar", m_markersBar);
    engine::Field(v, "m_fullGameCompleteMission", m_fullGameCompleteMission);
    engine::Field(v, "m_fullCampaignCompleteOptional", m_fullCampaignCompleteOptional);
    engine::Field(v, "m_fullCampaignCompleteOptionalDisable", m_fullCampaignCompleteOptionalDisable);
}

void CampaignProgressBar::SetUp(const std::vector<CampaignMissionData*>& missionsAvailable) {
    SetUp(missionsAvailable, campaign_context::CurrentSave());
}

void CampaignProgressBar::SetUp(const std::vector<CampaignMissionData*>& missionsAvailable, const SaveData* save) {
    // Gives the completed reference something to bind to when there is no save, so nothing counts
    // as completed then.
    static const std::vector<std::string> none;
    const std::vector<std::string>& completed = save ? save->GetCompletedMissions() : none;
    auto isComplete = [&](const std::string& reference) {
        return std::find(completed.begin(), completed.end(), reference) != completed.end();
    };
    auto isOffered = [&](const std::string& reference) {
        return std::any_of(missionsAvailable.begin(), missionsAvailable.end(),
                           [&](const CampaignMissionData* m) { return m && m->GetUniqueReference() == reference; });
    };
    // Once this mission is completed, every marker gets false and true, whatever is on offer.
    const bool gameComplete = isComplete(m_fullGameCompleteMission);

    for (const CampaignProgressMarkerPair& pair : m_markersMissions)
        if (CampaignProgressMarker* marker = pair.m_marker.Get())
            gameComplete ? marker->SetUp(false, true)
                         : marker->SetUp(isOffered(pair.m_missionReference), isComplete(pair.m_missionReference));
    // A bar opens when its start mission is completed, or at once when it has none, and is
    // complete with its finish mission. From M1 to M2 with only M1 completed, the marker gets true
    // and false.
    for (const CampaignProgressMarkerBarPair& pair : m_markersBar)
        if (CampaignProgressMarker* marker = pair.m_marker.Get())
            gameComplete
                ? marker->SetUp(false, true)
                : marker->SetUp(pair.m_missionReferenceStart.empty() || isComplete(pair.m_missionReferenceStart),
                                isComplete(pair.m_missionReferenceFinish));
    // The two objects are switched opposite ways: the first shows after full completion, the
    // second until then.
    if (engine::GameObject* o = m_fullCampaignCompleteOptional.Get()) o->SetActive(gameComplete);
    if (engine::GameObject* o = m_fullCampaignCompleteOptionalDisable.Get()) o->SetActive(!gameComplete);
}
