/*
 * Measures how much air a room holds and works out the point that things are drawn to while it is
 * breached. EnsureVolume sizes the room from its colliders and fills it; GetPullToPosition reads
 * the breaches registered since the last clear.
 */
#include "game/ship/rooms/ShipRoomAtmosphere.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(ShipRoomAtmosphere);

void ShipRoomAtmosphere::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_room", m_room);
    engine::Field(v, "m_roomVolume", m_roomVolume);
}

ShipRoomArea* ShipRoomAtmosphere::GetRoom() const {
    if (ShipRoomArea* room = m_room.Get()) return room;
    return GetComponent<ShipRoomArea>();  // the room and its air share an object in our ships
}

void ShipRoomAtmosphere::EnsureVolume() {
    if (m_volumeAdded) return;
    // Set before the sum, so a second call can neither add the colliders again nor refill a room
    // that has lost air. Without a room, the capacity stays at what m_roomVolume already held.
    m_volumeAdded = true;
    if (const ShipRoomArea* room = GetRoom()) {
        std::vector<engine::Collider*> colliders;
        if (room->GetRoomColliders().empty())
            room->GetGameObject().GetComponents(colliders);
        else
            for (const auto& c : room->GetRoomColliders())
                if (c) colliders.push_back(c.Get());
        for (const engine::Collider* c : colliders) m_roomVolume += c->GetBounds().Size().Magnitude();
    }
    m_roomVolumeRemaining = m_roomVolume;
}

engine::Vector3 ShipRoomAtmosphere::GetPullToPosition(const engine::Vector3& position) const {
    if (m_breaches.empty()) return position;
    if (m_breaches.size() == 1) return m_breaches[0]->GetPointFor(position);
    const engine::Vector3 self = GetTransform().GetPosition();
    std::vector<engine::Vector3> points;
    std::vector<float> distances;
    engine::Vector3 mean;
    float total = 0.0f;
    for (const auto& b : m_breaches) {
        points.push_back(b->GetPointFor(position));
        distances.push_back(engine::Vector3::Distance(points.back(), self));
        total += distances.back();
        mean += points.back();
    }
    mean = mean / static_cast<float>(points.size());
    // All breaches at the room's own position: nothing to weigh, the mean is the answer.
    if (total <= 0.0f) return mean;
    engine::Vector3 result = mean;
    // Distances run from the room's position, not the thing's, and a nearer breach weighs more.
    // With points at x = 1 and x = -3 around a room at 0, the mean is -1, the weights are 3/4 and
    // 1/4, and the result is -1 + 1.5 - 0.5 = 0.
    for (size_t i = 0; i < points.size(); ++i) result += (points[i] - mean) * (1.0f - distances[i] / total);
    return result;
}
