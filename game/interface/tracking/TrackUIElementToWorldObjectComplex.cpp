/*
 * Keeps a marker on a point raised from a world object along the up direction of a second
 * transform. SetUp supplies both transforms and the distance, and each tick goes through
 * MoveToLiftedPoint.
 */
#include "game/interface/tracking/TrackUIElementToWorldObjectComplex.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TrackUIElementToWorldObjectComplex);

void TrackUIElementToWorldObjectComplex::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toFollow", m_toFollow);
    engine::Field(v, "m_upTransform", m_upTransform);
    engine::Field(v, "m_upAmount", m_upAmount);
    engine::Field(v, "m_isSetUp", m_isSetUp);
}

void TrackUIElementToWorldObjectComplex::OnEnable() { UpdateList::RegisterLateLateUpdate(this); }

void TrackUIElementToWorldObjectComplex::OnDisable() { UpdateList::DeregisterLateLateUpdate(this); }

void TrackUIElementToWorldObjectComplex::SetUp(engine::Transform* worldTransform, engine::Transform* upTransform,
                                               float upAmount) {
    m_toFollow = worldTransform;
    m_upTransform = upTransform;
    m_upAmount = upAmount;
    m_isSetUp = true;
}

void TrackUIElementToWorldObjectComplex::Tick() {
    // Tick has no use for the projection or the returned bool; they serve other callers of
    // MoveToLiftedPoint.
    WorldPointProjector::Projection projection;
    MoveToLiftedPoint(projection);
}

bool TrackUIElementToWorldObjectComplex::MoveToLiftedPoint(WorldPointProjector::Projection& projection) {
    if (!m_isSetUp) return false;
    const engine::Transform* target = m_toFollow.Get();
    const engine::Transform* up = m_upTransform.Get();
    // Returns before projection is written, and leaves m_isSetUp on.
    if (!target || !up) return false;
    // With the target at (0, 2, 0), an up direction of (0, 1, 0) and m_upAmount 3, the marker
    // follows (0, 5, 0).
    const engine::Vector3 lifted = target->GetPosition() + up->GetUp() * m_upAmount;
    return WorldPointProjector::MoveMarker(GetTransform(), lifted, &projection, &m_projectionMemo);
}
