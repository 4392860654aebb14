// Keeps a backdrop object where the current area's main environmental object is seen from: at
// the ship plus that object's position, or at the area's centre plus it. The direction can be
// kept and the distance set, so a far body stays at a drawable distance.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class AreaInformation;

class TrackPositionToAreaMainObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    // Where the object goes for this area and ship position; false (and nothing moves) when the
    // area has no main object, or no central point to offset to.
    bool PositionFor(const AreaInformation& area, const engine::Vector3& shipPosition, engine::Vector3& out) const;

    bool m_offsetToAreaCentre = false;
    bool m_doScaleDistance = false;
    float m_distanceScale = 1.0f;
};
