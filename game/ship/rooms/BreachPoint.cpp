/*
 * Builds point and line breaches and finds the spot on a breach that is nearest to a given
 * position.
 */
#include "game/ship/rooms/BreachPoint.h"

#include <algorithm>

#include "game/ship/rooms/ShipRoomArea.h"

BreachPoint::BreachPoint(ShipRoomArea* sourceRoom, engine::Transform* breachTransform, float drainRate)
    : m_breachTransform(breachTransform), m_drainRate(drainRate), m_sourceRoom(sourceRoom) {}

BreachPoint::BreachPoint(ShipRoomArea* sourceRoom, engine::Transform* first, engine::Transform* second, float drainRate)
    : m_breachTransform(first),
      m_breachTransformSecondary(second),
      m_drainRate(drainRate),
      m_sourceRoom(sourceRoom),
      m_hasMultiplePoints(true) {}

engine::Vector3 BreachPoint::GetPointFor(const engine::Vector3& position) const {
    const engine::Transform* first = m_breachTransform.Get();
    // With the transform gone, the caller gets its own position back, so there is no direction to
    // pull in.
    if (!first) return position;
    const engine::Vector3 a = first->GetPosition();
    const engine::Transform* second = m_breachTransformSecondary.Get();
    if (!m_hasMultiplePoints || !second) return a;
    const engine::Vector3 piece = second->GetPosition() - a;
    const float length = piece.Magnitude();
    // Two ends in the same place give a zero direction instead of a division by zero.
    const engine::Vector3 d = length <= 1e-5f ? engine::Vector3{} : piece / length;
    // Clamping keeps the spot between the ends: 14 along a line of 10 stops at 10.
    const float t = std::clamp(engine::Vector3::Dot(d, position - a), 0.0f, length);
    return a + d * t;
}
