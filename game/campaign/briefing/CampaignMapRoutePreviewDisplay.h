// One sector map drawing one mission: a marker per area the mission uses (its start as the home
// base, its targets, the rest plain), the jump lanes of its safest route with the fastest route's
// differing legs in their own look (or every link, for a fully connected mission), sector buttons
// that report the area pointed at, and two route cameras that take turns: each drawing fills the
// next camera's target group and makes it live, so the rig blends from one framing to the next.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class AreaData;
class CameraTargetGroupBase;
class InMissionMapSectorButton;
class MissionData;

class CampaignMapRoutePreviewDisplay : public engine::Component {
public:
    static constexpr float c_targetWeight = 1.0f;
    static constexpr float c_targetRadius = 0.25f;

    struct AreaConfig {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_areaDataName;
        bool m_isHiddenArea = false;
        engine::Handle<engine::GameObject> m_node;
    };
    // What a drawing made, for the screen's texts and for tests.
    enum class MarkerKind { Plain, Dangerous, HomeBase, Target };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetMission(MissionData* data, const AreaData* currentArea);
    void ResetNoMission(bool clearCamera);
    bool IsForStartArea(const AreaData* ad) const;
    engine::GameObject* GetPositionForArea(const AreaData* ad) const;

    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedObjects() const { return m_objectsCreated; }
    const std::vector<engine::Handle<InMissionMapSectorButton>>& GetCreatedButtons() const { return m_createdButtons; }
    int32_t GetCurrentRouteCameraIndex() const { return m_currentRouteCameraIndex; }

    std::vector<AreaConfig> m_areas;
    engine::Handle<engine::GameObject> m_overviewCamera;
    std::vector<engine::Handle<engine::GameObject>> m_routeCameras;
    std::vector<engine::Handle<CameraTargetGroupBase>> m_targetGroups;
    engine::Template* m_lineDisplayTemplate = nullptr;
    engine::Template* m_lineDisplayTemplateFastestRoute = nullptr;
    engine::Template* m_nodeDisplayTemplate = nullptr;
    engine::Template* m_dangerousNodeDisplayTemplate = nullptr;
    engine::Template* m_homeBaseDisplayNodeTemplate = nullptr;
    engine::Template* m_targetDisplayNodeTemplate = nullptr;

    // The area of the sector button hovered last.
    engine::Event<AreaData*> OnAreaSelect;

private:
    engine::GameObject* Place(engine::Template* marker, engine::GameObject& node);
    void AddLane(engine::Template* lane, const AreaData* from, const AreaData* to);
    void ChangeHighlight(InMissionMapSectorButton* button);
    static std::string NameOf(const AreaData* ad);
    void LogUnlisted(const AreaData* ad);
    void BuildLookup();

    std::vector<engine::Handle<engine::GameObject>> m_objectsCreated;
    std::vector<engine::Handle<InMissionMapSectorButton>> m_createdButtons;
    std::map<std::string, engine::Handle<engine::GameObject>> m_areaConfigLookupReverse;
    int32_t m_currentRouteCameraIndex = 0;
    std::vector<std::string> m_reportedUnlisted;
    bool m_lookupBuilt = false;
};
