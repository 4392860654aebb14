// Puts an object, when it is enabled, at a random point near one of the current area's central
// points: any of them, or of the first two the one nearer to (or farther from) the player ship.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class PlaceObjectWithinSectorCentre : public engine::Component {
public:
    enum class PositioningType : int32_t { Any = 0, NearToPlayer = 1, FurtherFromPlayer = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    // Where to put the object given the area's central points and the ship; none without points.
    std::optional<engine::Vector3> ChoosePosition(const std::vector<engine::Vector3>& centralPoints,
                                                  const engine::Vector3& shipPosition) const;
    // What is wrong with the design data, one "field: problem" line each.
    void CheckContent(std::vector<std::string>& problems) const;

    engine::Handle<engine::Transform> m_rootTransform;
    // Scatter with fewer than two central points, and with two or more.
    std::vector<float> m_radius{550.0f, 300.0f};
    PositioningType m_positioningType = PositioningType::Any;
};
