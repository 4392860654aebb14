/*
 * Lets the base class move the marker, then tests the projected point against the interface
 * camera's extents shrunk by the edge offset. For a point outside that box, the pin goes where the
 * line from the camera centre towards the point crosses the border, and the two hierarchies are
 * switched to match. A tick that gets no projection or finds no SpriteCamera returns early, so the
 * pin and both hierarchies keep their last state.
 */
#include "game/interface/tracking/TrackUIElementToWorldObjectComplexWithEdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteCamera.h"

VX_REGISTER_COMPONENT(TrackUIElementToWorldObjectComplexWithEdgeMarker);

void TrackUIElementToWorldObjectComplexWithEdgeMarker::VisitFields(engine::FieldVisitor& v) {
    TrackUIElementToWorldObjectComplex::VisitFields(v);
    engine::Field(v, "m_normalHierarchy", m_normalHierarchy);
    engine::Field(v, "m_edgeHierarchy", m_edgeHierarchy);
    engine::Field(v, "m_edgePosition", m_edgePosition);
    engine::Field(v, "m_edgeOffset", m_edgeOffset);
}

void TrackUIElementToWorldObjectComplexWithEdgeMarker::Tick() {
    WorldPointProjector::Projection projection;
    if (!MoveToLiftedPoint(projection)) return;
    const engine::SpriteCamera* toolkit = projection.interfaceCamera->GetComponent<engine::SpriteCamera>();
    if (!toolkit) return;
    const engine::Rect extents = toolkit->GetScreenExtents();
    const float hw = extents.width * 0.5f - m_edgeOffset;
    const float hh = extents.height * 0.5f - m_edgeOffset;
    // Measured from the interface camera, so a camera away from the origin pins the marker to its
    // own border.
    const engine::Vector3 origin = projection.interfaceCamera->GetTransform().GetPosition();
    const float x = projection.interfacePoint.x - origin.x;
    const float y = projection.interfacePoint.y - origin.y;
    const bool offScreen = y < -hh || x < -hw || x > hw || y > hh;

    if (offScreen) {
        float u = x;
        // Scaling y by hw / hh turns the box into a square, so dividing by the larger component
        // lands on its border. With hw 928 and hh 508, (1856, 508) becomes (1856, 928), then (1,
        // 0.5), and the pin goes to (928, 254).
        float v = hh != 0.0f ? y * hw / hh : y;
        const float length = std::sqrt(u * u + v * v);
        // Without a finite, non-zero length there is no direction to follow, and the pin goes to
        // the camera centre.
        if (length > 0.0f && std::isfinite(length)) {
            u /= length;
            v /= length;
            const float larger = std::max(std::fabs(u), std::fabs(v));
            u /= larger;
            v /= larger;
        } else {
            u = v = 0.0f;
        }
        // A point behind the camera projects mirrored through the centre, so both signs are turned
        // to pin the marker on its real side.
        if (projection.depth < 0.0f) {
            u = -u;
            v = -v;
        }
        if (engine::Transform* pin = m_edgePosition.Get())
            pin->SetPosition({origin.x + hw * u, origin.y + hh * v, 0.0f});
    }
    if (SetActiveWrapper* edge = m_edgeHierarchy.Get()) edge->SetActiveFast(offScreen);
    if (SetActiveWrapper* normal = m_normalHierarchy.Get()) normal->SetActiveFast(!offScreen);
}
