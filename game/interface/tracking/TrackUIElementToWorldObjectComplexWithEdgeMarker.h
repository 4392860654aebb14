// A lifted-point marker that swaps in an edge marker pinned inside the screen border, pointing
// towards the point, while the point is off screen (or behind the camera and projected outside).
#pragma once

#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/tracking/TrackUIElementToWorldObjectComplex.h"

class TrackUIElementToWorldObjectComplexWithEdgeMarker : public TrackUIElementToWorldObjectComplex {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick() override;

    void SetHierarchies(SetActiveWrapper* normal, SetActiveWrapper* edge, engine::Transform* edgePosition) {
        m_normalHierarchy = normal;
        m_edgeHierarchy = edge;
        m_edgePosition = edgePosition;
    }
    void SetEdgeOffset(float offset) { m_edgeOffset = offset; }

private:
    engine::Handle<SetActiveWrapper> m_normalHierarchy;
    engine::Handle<SetActiveWrapper> m_edgeHierarchy;
    engine::Handle<engine::Transform> m_edgePosition;
    // Margin between the edge marker and the screen border, in interface units.
    float m_edgeOffset = 32.0f;
};
