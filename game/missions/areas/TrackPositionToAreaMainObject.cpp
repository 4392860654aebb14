#include "game/missions/areas/TrackPositionToAreaMainObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/systems/ShipSystems.h"

using engine::Vector3;

VX_REGISTER_COMPONENT(TrackPositionToAreaMainObject);

void TrackPositionToAreaMainObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_offsetToAreaCentre", m_offsetToAreaCentre);
    engine::Field(v, "m_doScaleDistance", m_doScaleDistance);
    engine::Field(v, "m_distanceScale", m_distanceScale);
}

bool TrackPositionToAreaMainObject::PositionFor(const AreaInformation& area, const Vector3& shipPosition,
                                                Vector3& out) const {
    const engine::GameObject* main = area.GetMainEnvironmentalObject();
    if (!main) return false;
    Vector3 p = main->GetTransform().GetPosition();
    if (m_doScaleDistance) p = p.Normalized() * m_distanceScale;
    if (!m_offsetToAreaCentre) {
        out = shipPosition + p;
        return true;
    }
    // An area without central points has no centre to offset to: the object stays put.
    const std::vector<Vector3>& points = area.GetCentralPoint();
    if (points.empty()) return false;
    Vector3 sum = Vector3::Zero;
    for (const Vector3& point : points) sum = sum + point;
    out = p + sum / static_cast<float>(points.size());
    return true;
}

void TrackPositionToAreaMainObject::LateUpdate() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* area = areas ? areas->GetCurrentAreaInformation() : nullptr;
    if (!area) return;
    Vector3 ship = Vector3::Zero;
    if (!m_offsetToAreaCentre) {
        const ContextControl* hub = ContextControl::Instance();
        const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
        const ShipSystems* systems = spawner ? spawner->GetShipSystems() : nullptr;
        if (!systems) return;
        ship = systems->GetTransform().GetPosition();
    }
    Vector3 position;
    if (PositionFor(*area, ship, position)) GetTransform().SetPosition(position);
}
