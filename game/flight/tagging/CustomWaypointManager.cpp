/*
 * Places, moves and removes a single waypoint object in front of the view. The bounds test and the
 * placement share one search for a usable point, so what is reported as valid is also where the
 * waypoint goes. The handle tells whether the object lives; the flag beside it remembers that one
 * was made, which lets Update notice when the waypoint has gone without being removed through
 * here.
 */
#include "game/flight/tagging/CustomWaypointManager.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/PlayerShipFlightServices.h"
#include "game/flight/tagging/CustomNavigationWaypoint.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/mission/MissionWorldView.h"

VX_REGISTER_COMPONENT(CustomWaypointManager);

void CustomWaypointManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_customWaypointPrefab", m_customWaypointPrefab);
    engine::Field(v, "m_taggingCameraForward", m_taggingCameraForward);
    engine::Field(v, "m_normalDistance", m_normalDistance);
    engine::Field(v, "m_backupDistance1", m_backupDistance1);
    engine::Field(v, "m_backupDistance2", m_backupDistance2);
}

// The origin's limit is inclusive, those of the centres are not. A point 1700 from the nearest
// centre passes when that is the only one (1750), but fails when there are several (1250).
bool CustomWaypointManager::TryPosition(const engine::Vector3& p, const std::vector<engine::Vector3>& centralPoints) {
    if (p.Magnitude() <= c_originRadius) return true;
    if (centralPoints.empty()) return false;
    const float reach = centralPoints.size() == 1 ? c_singleCentreRadius : c_multiCentreRadius;
    for (const engine::Vector3& centre : centralPoints)
        if ((p - centre).Magnitude() < reach) return true;
    return false;
}

bool CustomWaypointManager::TryPosition(const engine::Vector3& p) const {
    std::vector<engine::Vector3> centres;
    for (const auto& point : PlayerShipFlightServices::Get().GetAreaCentrePoints()) centres.push_back(point.position);
    return TryPosition(p, centres);
}

// On failure the output is left untouched, so callers must check the result before using the
// point.
bool CustomWaypointManager::FindPosition(engine::Vector3& out) const {
    // Without an authored view line the mission camera's serves: in tagging mode it shows the
    // tagging view.
    const engine::Transform* camera = m_taggingCameraForward.Get();
    if (!camera)
        if (const MissionWorldView* view = MissionWorldView::Find())
            if (const engine::Camera* main = view->GetMainCamera()) camera = &main->GetTransform();
    if (!camera) return false;
    // The order is the preference. From z = 1150 looking along +z with no centres, 500 ahead gives
    // 1650, beyond the origin's 1500, so 300 ahead is taken at 1450.
    for (float distance : {m_normalDistance, m_backupDistance1, m_backupDistance2}) {
        const engine::Vector3 point = camera->GetPosition() + camera->GetForward() * distance;
        if (TryPosition(point)) {
            out = point;
            return true;
        }
    }
    return false;
}

bool CustomWaypointManager::IsWithinBounds() const {
    engine::Vector3 point;
    return FindPosition(point);
}

CustomNavigationWaypoint* CustomWaypointManager::Waypoint() const {
    engine::GameObject* object = m_currentCustomWaypoint.Get();
    return object ? object->GetComponent<CustomNavigationWaypoint>() : nullptr;
}

void CustomWaypointManager::DestroyWaypoint() {
    if (engine::GameObject* object = m_currentCustomWaypoint.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(object);
    // Cleared at once, so the waypoint counts as gone straight away and Update does not take a
    // deliberate removal for a loss.
    m_currentCustomWaypoint.Reset();
    m_hasCustomWaypoint = false;
}

void CustomWaypointManager::CancelCurrentWaypoint(bool onlyIfIncomplete) {
    if (onlyIfIncomplete) {
        const CustomNavigationWaypoint* waypoint = Waypoint();
        const TaggableItem* item = waypoint ? waypoint->GetTaggableItem() : nullptr;
        // A completed tag protects the waypoint. One without a taggable item counts as incomplete
        // and is removed.
        if (!m_currentCustomWaypoint || (item && item->IsTagComplete())) return;
    }
    DestroyWaypoint();
}

// Can be called repeatedly: the first call that finds a valid point makes the object, and later
// ones move that same object.
void CustomWaypointManager::CreateOrUpdateCurrentWaypoint() {
    DebugLogWrapper::Log("CREATING WAYPOINT");
    engine::Vector3 point;
    const bool valid = FindPosition(point);
    if (!valid) DebugLogWrapper::Log(std::string("Is Valid? ") + (valid ? "True" : "False"));
    if (!m_currentCustomWaypoint) m_hasCustomWaypoint = false;
    if (!valid) {
        // Never left standing at a point out of bounds.
        if (m_currentCustomWaypoint) DestroyWaypoint();
        return;
    }
    if (!m_currentCustomWaypoint) {
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        engine::GameObject* made =
            m_customWaypointPrefab && content
                ? content->Instantiate(*m_customWaypointPrefab, nullptr, GetGameObject().GetScene())
                : nullptr;
        // Without a prefab or a content library nothing is made, and the flag stays false.
        if (!made) return;
        m_currentCustomWaypoint = made;
        m_hasCustomWaypoint = true;
    }
    m_currentCustomWaypoint->GetTransform().SetPosition(point);
    if (CustomNavigationWaypoint* waypoint = Waypoint())
        if (TaggableItem* item = waypoint->GetTaggableItem()) {
            item->SetManualTaggedThisFrame();
            // The waypoint destroys itself in its own Tick once its tag is empty and it is not the
            // destination, so the tag starts slightly above zero. Each call sets this amount
            // again.
            item->SetTagAmount(0.01f);
        }
}

// Renews the tagged mark for this frame without moving the waypoint or resetting its tag amount.
void CustomWaypointManager::TickWP() {
    if (CustomNavigationWaypoint* waypoint = Waypoint())
        if (TaggableItem* item = waypoint->GetTaggableItem()) item->SetManualTaggedThisFrame();
}

void CustomWaypointManager::Update() {
    // The waypoint can destroy itself, which leaves the handle dead while the flag is still set.
    if (m_hasCustomWaypoint && !m_currentCustomWaypoint) {
        DebugLogWrapper::Log("current wp null");
        m_hasCustomWaypoint = false;
    }
}
