// The briefing room's campaign progress: a mark per story mission (done, on offer or locked) and
// a bar piece per chapter (open once its start mission is done, full once its finish is). Once the
// game's completion mission is done every mark reads complete.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class CampaignMissionData;
class CampaignProgressMarker;
class SaveData;

class CampaignProgressBar : public engine::Component {
public:
    struct CampaignProgressMarkerPair {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_missionReference;
        engine::Handle<CampaignProgressMarker> m_marker;
    };
    struct CampaignProgressMarkerBarPair {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_missionReferenceStart;  // empty: open from the first mission on
        std::string m_missionReferenceFinish;
        engine::Handle<CampaignProgressMarker> m_marker;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // With the current campaign save (nothing complete without one).
    void SetUp(const std::vector<CampaignMissionData*>& missionsAvailable);
    void SetUp(const std::vector<CampaignMissionData*>& missionsAvailable, const SaveData* save);

    std::vector<CampaignProgressMarkerPair> m_markersMissions;
    std::vector<CampaignProgressMarkerBarPair> m_markersBar;
    std::string m_fullGameCompleteMission = "C04_M01";
    engine::Handle<engine::GameObject> m_fullCampaignCompleteOptional;
    engine::Handle<engine::GameObject> m_fullCampaignCompleteOptionalDisable;
};
