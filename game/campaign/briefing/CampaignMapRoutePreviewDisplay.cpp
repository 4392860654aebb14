/*
 * Draws a mission onto a sector map by matching area names to the nodes listed in m_areas.
 * SetMission is the main path: it clears the last drawing, marks each area that has a node, adds
 * lanes between nodes, then swaps the two route cameras. Place and AddLane record what they make
 * in m_objectsCreated, which is how ResetNoMission finds it again. Hovering a button runs
 * ChangeHighlight, which moves the highlight and fires OnAreaSelect. The name lookup has to exist
 * before a node is asked for, so Awake or the first SetMission builds it.
 */
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/briefing/CampaignMapJumpLaneDisplay.h"
#include "game/campaign/briefing/InMissionMapSectorButton.h"
#include "game/campaign/briefing/MissionAreaDangers.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/routes/AreaRoutes.h"

VX_REGISTER_COMPONENT(CampaignMapRoutePreviewDisplay);

void CampaignMapRoutePreviewDisplay::AreaConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areaDataName", m_areaDataName);
    engine::Field(v, "m_isHiddenArea", m_isHiddenArea);
    engine::Field(v, "m_node", m_node);
}

void CampaignMapRoutePreviewDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areas", m_areas);
    engine::Field(v, "m_overviewCamera", m_overviewCamera);
    engine::Field(v, "m_routeCameras", m_routeCameras);
    engine::Field(v, "m_targetGroups", m_targetGroups);
    engine::Field(v, "m_lineDisplayTemplate", m_lineDisplayTemplate);
    engine::Field(v, "m_lineDisplayTemplateFastestRoute", m_lineDisplayTemplateFastestRoute);
    engine::Field(v, "m_nodeDisplayTemplate", m_nodeDisplayTemplate);
    engine::Field(v, "m_dangerousNodeDisplayTemplate", m_dangerousNodeDisplayTemplate);
    engine::Field(v, "m_homeBaseDisplayNodeTemplate", m_homeBaseDisplayNodeTemplate);
    engine::Field(v, "m_targetDisplayNodeTemplate", m_targetDisplayNodeTemplate);
}

void CampaignMapRoutePreviewDisplay::Awake() { BuildLookup(); }

// Indexes the nodes by area name. When two entries share a name, the later one wins. Changes to
// m_areas after this are not seen by GetPositionForArea until the lookup is built again.
void CampaignMapRoutePreviewDisplay::BuildLookup() {
    m_areaConfigLookupReverse.clear();
    for (const AreaConfig& config : m_areas) m_areaConfigLookupReverse[config.m_areaDataName] = config.m_node;
    m_lookupBuilt = true;
}

void CampaignMapRoutePreviewDisplay::OnDestroy() {
    // The hover handlers capture this component, so they are dropped here; a button that outlived
    // it would otherwise call into a destroyed object.
    for (const auto& button : m_createdButtons)
        if (InMissionMapSectorButton* b = button.Get()) b->OnThisHovered.Clear();
    m_createdButtons.clear();
}

std::string CampaignMapRoutePreviewDisplay::NameOf(const AreaData* ad) { return ad ? ad->GetName() : std::string(); }

// Answers whether the map lists the area by name, whatever its role in a mission. It reads m_areas
// directly, so it does not depend on the lookup.
bool CampaignMapRoutePreviewDisplay::IsForStartArea(const AreaData* ad) const {
    if (!ad) return false;
    const std::string name = NameOf(ad);
    return std::any_of(m_areas.begin(), m_areas.end(), [&](const AreaConfig& c) { return c.m_areaDataName == name; });
}

// Null for a null area, an unlisted name, or a listed one whose node handle no longer resolves.
engine::GameObject* CampaignMapRoutePreviewDisplay::GetPositionForArea(const AreaData* ad) const {
    if (!ad) return nullptr;
    auto it = m_areaConfigLookupReverse.find(NameOf(ad));
    return it == m_areaConfigLookupReverse.end() ? nullptr : it->second.Get();
}

// Warns once per area name for the life of this component; m_reportedUnlisted is not emptied by a
// reset.
void CampaignMapRoutePreviewDisplay::LogUnlisted(const AreaData* ad) {
    const std::string name = NameOf(ad);
    if (std::find(m_reportedUnlisted.begin(), m_reportedUnlisted.end(), name) != m_reportedUnlisted.end()) return;
    m_reportedUnlisted.push_back(name);
    DebugLogWrapper::LogWarning("[MAP] " + GetGameObject().GetName() + " lists no node for area " + name +
                                    ": it is drawn without marker or lanes",
                                this);
}

// With clearCamera false this only removes the drawing and brings the overview camera back,
// leaving the route cameras and their groups as they are, so SetMission can blend from the framing
// on screen. With true it also takes this map's nodes out of the groups, hides the nodes of hidden
// areas and turns the route cameras off.
void CampaignMapRoutePreviewDisplay::ResetNoMission(bool clearCamera) {
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const auto& created : m_objectsCreated)
        if (engine::GameObject* o = created.Get()) runtime.DestroyImmediate(o);
    m_objectsCreated.clear();
    m_createdButtons.clear();
    if (engine::GameObject* overview = m_overviewCamera.Get()) overview->SetActive(true);
    if (!clearCamera) return;
    for (const auto& group : m_targetGroups)
        if (CameraTargetGroupBase* g = group.Get())
            for (const AreaConfig& config : m_areas)
                if (engine::GameObject* node = config.m_node.Get()) g->RemoveMember(&node->GetTransform());
    for (const AreaConfig& config : m_areas)
        if (engine::GameObject* node = config.m_node.Get(); node && config.m_isHiddenArea) node->SetActive(false);
    for (const auto& camera : m_routeCameras)
        if (engine::GameObject* c = camera.Get()) c->SetActive(false);
}

// Puts a copy of the marker at the node and records it for the next reset. Null, with nothing
// recorded, when the template, the content library or the copy is missing.
engine::GameObject* CampaignMapRoutePreviewDisplay::Place(engine::Template* marker, engine::GameObject& node) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!marker || !content) return nullptr;
    engine::GameObject* placed = content->Instantiate(*marker, &GetGameObject(), GetGameObject().GetScene());
    if (!placed) return nullptr;
    engine::Transform& t = placed->GetTransform();
    t.SetPositionAndRotation(node.GetTransform().GetPosition(), node.GetTransform().GetRotation());
    t.SetLocalRotation(engine::Quaternion::Identity);
    placed->SetActive(true);
    m_objectsCreated.emplace_back(placed);
    return placed;
}

// A lane needs a node at both ends. On a route S-D-T where D is unlisted, both S-D and D-T are
// left out rather than S being joined to T.
void CampaignMapRoutePreviewDisplay::AddLane(engine::Template* lane, const AreaData* from, const AreaData* to) {
    engine::GameObject* a = GetPositionForArea(from);
    engine::GameObject* b = GetPositionForArea(to);
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!a || !b || !lane || !content) return;
    engine::GameObject* placed = content->Instantiate(*lane, &GetGameObject(), GetGameObject().GetScene());
    if (!placed) return;
    placed->SetActive(true);
    if (auto* display = placed->GetComponent<CampaignMapJumpLaneDisplay>())
        display->SetUp(a->GetTransform(), b->GetTransform());
    m_objectsCreated.emplace_back(placed);
}

void CampaignMapRoutePreviewDisplay::SetMission(MissionData* data, const AreaData* currentArea) {
    // A map opened with its screen can be drawn on before its own wake-up.
    if (!m_lookupBuilt) BuildLookup();
    ResetNoMission(false);
    if (!data) return;
    std::vector<AreaData*> areas = data->GetAreas();
    const auto& additionalTargets = data->GetAdditionalTargetAreas();
    auto isTarget = [&](const AreaData* ad) {
        return ad == data->GetTargetArea() ||
               std::find(additionalTargets.begin(), additionalTargets.end(), ad) != additionalTargets.end();
    };

    const std::unordered_map<const AreaData*, int> dangers = MissionAreaDangers::Read(*data, GetGameObject());
    auto isDangerous = [&](const AreaData* ad) { return dangers.count(ad) != 0; };
    // An area missing from the map has danger 0.
    const AreaRoutes::DangerOf dangerOf = [&](const AreaData* ad) {
        auto it = dangers.find(ad);
        return it == dangers.end() ? 0 : it->second;
    };

    const size_t groupIndex = static_cast<size_t>(m_currentRouteCameraIndex);
    CameraTargetGroupBase* group = groupIndex < m_targetGroups.size() ? m_targetGroups[groupIndex].Get() : nullptr;
    // Only the group of the camera about to go live is emptied; the other one still frames the
    // previous drawing.
    if (group) group->SetTargets({});

    for (AreaData* ad : areas) {
        engine::GameObject* node = GetPositionForArea(ad);
        if (!node) {
            if (ad) LogUnlisted(ad);
            continue;
        }
        node->SetActive(true);
        // Added before the marker is placed, so an area without a marker still counts for the
        // framing.
        if (group) group->AddMember(&node->GetTransform(), c_targetWeight, c_targetRadius);
        // The first match wins: an area that is both start and target gets the home base marker,
        // and a target with danger keeps the target marker.
        engine::Template* marker = ad == data->GetStartArea() ? m_homeBaseDisplayNodeTemplate
                                   : isTarget(ad)             ? m_targetDisplayNodeTemplate
                                   : isDangerous(ad)          ? m_dangerousNodeDisplayTemplate
                                                              : m_nodeDisplayTemplate;
        engine::GameObject* placed = Place(marker, *node);
        if (!placed) continue;
        if (auto* button = placed->GetComponent<InMissionMapSectorButton>()) {
            if (ad == currentArea) {
                button->SetCurrentArea(true);
                button->SetHighlighted(true);
            }
            button->m_area = ad;
            m_createdButtons.emplace_back(button);
            // The handler holds a handle rather than the raw pointer, so a button destroyed in the
            // meantime is skipped.
            engine::Handle<InMissionMapSectorButton> handle(button);
            button->OnThisHovered.Subscribe([this, handle](InMissionMapSectorButton*) {
                if (InMissionMapSectorButton* b = handle.Get()) ChangeHighlight(b);
            });
        }
    }

    if (data->GetTargetArea() || data->ShouldFullyConnectPathsOnMap()) {
        if (data->ShouldFullyConnectPathsOnMap()) {
            // Starting j after i visits each pair once: five areas give 10 pairs, not 20. The link
            // is looked up in the paths of the area that comes first in the list.
            for (size_t i = 0; i < areas.size(); ++i)
                for (size_t j = i + 1; j < areas.size(); ++j)
                    if (areas[i]) {
                        const auto& paths = areas[i]->GetPaths();
                        if (std::find(paths.begin(), paths.end(), areas[j]) != paths.end())
                            AddLane(m_lineDisplayTemplate, areas[i], areas[j]);
                    }
        } else {
            const auto routes = AreaRoutes::GetAllRoutesToArea(data->GetStartArea(), data->GetTargetArea(), areas);
            int length = 0;
            const AreaRoutes::Route safest = AreaRoutes::GetSafestRouteFull(routes, length, dangerOf);
            const AreaRoutes::Route fastest = AreaRoutes::GetFastestRouteFull(routes, length);
            std::vector<std::pair<const AreaData*, const AreaData*>> safePairs;
            // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an
            // empty route.
            for (size_t i = 0; i + 1 < safest.size(); ++i) {
                AddLane(m_lineDisplayTemplate, safest[i], safest[i + 1]);
                safePairs.emplace_back(safest[i], safest[i + 1]);
            }
            // Direction is ignored, so a leg B-C on the safest route also covers C-B on the
            // fastest, and no second lane is laid over the first.
            auto isSafePair = [&](const AreaData* a, const AreaData* b) {
                return std::any_of(safePairs.begin(), safePairs.end(), [&](const auto& p) {
                    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
                });
            };
            for (size_t i = 0; i + 1 < fastest.size(); ++i)
                if (!isSafePair(fastest[i], fastest[i + 1]))
                    AddLane(m_lineDisplayTemplateFastestRoute, fastest[i], fastest[i + 1]);
        }
    }

    if (engine::GameObject* overview = m_overviewCamera.Get()) overview->SetActive(false);
    auto camera = [&](int32_t index) -> engine::GameObject* {
        return static_cast<size_t>(index) < m_routeCameras.size() ? m_routeCameras[index].Get() : nullptr;
    };
    if (engine::GameObject* live = camera(m_currentRouteCameraIndex)) live->SetActive(true);
    // Flips 0 to 1 and 1 to 0 once the live camera is on. From here the index names the camera and
    // group the next drawing will use, not the one now live.
    m_currentRouteCameraIndex = m_currentRouteCameraIndex == 1 ? 0 : 1;
    if (engine::GameObject* other = camera(m_currentRouteCameraIndex)) other->SetActive(false);
}

// Highlights the given button and clears the rest. A null button clears them all and reports a
// null area.
void CampaignMapRoutePreviewDisplay::ChangeHighlight(InMissionMapSectorButton* button) {
    for (const auto& created : m_createdButtons)
        if (InMissionMapSectorButton* b = created.Get()) b->SetHighlighted(b == button);
    OnAreaSelect.Invoke(button ? button->m_area : nullptr);
}
