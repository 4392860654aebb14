// One breach: where air escapes, how fast it drains every room it reaches, and the room it is in.
// A point breach escapes at one transform; a line breach (away-team levels) between two.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class ShipRoomArea;

class BreachPoint {
public:
    BreachPoint(ShipRoomArea* sourceRoom, engine::Transform* breachTransform, float drainRate);
    BreachPoint(ShipRoomArea* sourceRoom, engine::Transform* first, engine::Transform* second, float drainRate);

    float GetBreachRate() const { return m_drainRate; }
    engine::Transform* GetTransform() const { return m_breachTransform.Get(); }
    engine::Transform* GetTransformTwo() const { return m_breachTransformSecondary.Get(); }
    bool IsMultiPoint() const { return m_hasMultiplePoints; }
    ShipRoomArea* GetRoom() const { return m_sourceRoom.Get(); }
    // Where the air goes for a thing at `position`: the point, or the nearest point of the line.
    engine::Vector3 GetPointFor(const engine::Vector3& position) const;

    engine::Handle<engine::Transform> m_breachTransform;
    engine::Handle<engine::Transform> m_breachTransformSecondary;
    float m_drainRate = 0.0f;
    engine::Handle<ShipRoomArea> m_sourceRoom;
    bool m_hasMultiplePoints = false;
};
