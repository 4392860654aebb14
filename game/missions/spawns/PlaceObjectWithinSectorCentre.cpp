/*
 * Moves a root transform to a random point around one of the current area's central points each
 * time the component is enabled. OnEnable collects the area and the player ship's position, and
 * ChoosePosition picks the base point and the scatter radius without changing the object.
 */
#include "game/missions/spawns/PlaceObjectWithinSectorCentre.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PlaceObjectWithinSectorCentre);

void PlaceObjectWithinSectorCentre::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rootTransform", m_rootTransform);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_positioningType", m_positioningType);
}

void PlaceObjectWithinSectorCentre::CheckContent(std::vector<std::string>& problems) const {
    if (m_radius.size() < 2) problems.push_back("m_radius: needs two radii (fewer than two central points, and more)");
}

std::optional<engine::Vector3> PlaceObjectWithinSectorCentre::ChoosePosition(const std::vector<engine::Vector3>& p,
                                                                             const engine::Vector3& ship) const {
    if (p.empty()) return std::nullopt;
    // The first radius serves an area with one central point, the second an area with more. With
    // {100, 400}, a lone point scatters within 100 units and two points within 400. A single
    // radius serves both cases, and an empty list places the object exactly on the point.
    const float few = m_radius.empty() ? 0.0f : m_radius[0];
    const float many = m_radius.size() > 1 ? m_radius[1] : few;
    // Returning here guarantees that p[1] exists for the distances below.
    if (p.size() < 2) return p[0] + engine::SharedRandom::InsideUnitSphere() * few;
    engine::Vector3 base;
    const float d0 = engine::Vector3::Distance(p[0], ship);
    const float d1 = engine::Vector3::Distance(p[1], ship);
    // The near and far choices compare just the first two points, while the default draws from the
    // whole list. At equal distances near takes p[0] and far takes p[1].
    switch (m_positioningType) {
        case PositioningType::NearToPlayer:
            base = d1 < d0 ? p[1] : p[0];
            break;
        case PositioningType::FurtherFromPlayer:
            base = d0 > d1 ? p[0] : p[1];
            break;
        default:
            base = p[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(p.size())))];
            break;
    }
    return base + engine::SharedRandom::InsideUnitSphere() * many;
}

void PlaceObjectWithinSectorCentre::OnEnable() {
    engine::Transform* root = m_rootTransform.Get();
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* area = areas ? areas->GetCurrentAreaInformation() : nullptr;
    // Without a root or a current area the object stays put and nothing is logged.
    if (!root || !area) return;
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    // With no ship to be found, distances are measured from the origin; this affects only the near
    // and far choices.
    const engine::Vector3 shipPosition = ship ? ship->GetTransform().GetPosition() : engine::Vector3{};
    // An area with no central point gives no place to go: the object stays where it is.
    if (std::optional<engine::Vector3> at = ChoosePosition(area->GetCentralPoint(), shipPosition))
        root->SetPosition(*at);
    else
        DebugLogWrapper::LogWarning("[SPAWN] The area has no central point to place " + GetGameObject().GetName(),
                                    this);
}
