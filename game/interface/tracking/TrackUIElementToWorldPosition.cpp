/*
 * Works out the world point anew each late update, either the stored position itself or that
 * position carried through the base transform, and hands it to WorldPointProjector to move the
 * marker and apply the hiding rule. The two SetUp overloads choose between these modes, and
 * nothing moves until one of them has run.
 */
#include "game/interface/tracking/TrackUIElementToWorldPosition.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/tracking/WorldPointProjector.h"

VX_REGISTER_COMPONENT(TrackUIElementToWorldPosition);

void TrackUIElementToWorldPosition::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hideNode", m_hideNode);
    engine::Field(v, "m_hideIfBehind", m_hideIfBehind);
    engine::Field(v, "m_isHidden", m_isHidden);
    engine::Field(v, "m_position", m_position);
    engine::Field(v, "m_base", m_base);
    engine::Field(v, "m_isSetUp", m_isSetUp);
    engine::Field(v, "m_useLocalPos", m_useLocalPos);
}

void TrackUIElementToWorldPosition::SetUp(const engine::Vector3& position) {
    m_position = position;
    // The old base is let go, so a marker that switches to a fixed position no longer depends on
    // it.
    m_base.Reset();
    m_useLocalPos = false;
    m_isSetUp = true;
}

void TrackUIElementToWorldPosition::SetUp(engine::Transform* parent, const engine::Vector3& localPosition) {
    m_position = localPosition;
    // A null parent still counts as set up, but LateUpdate then returns before moving anything.
    m_base = parent;
    m_useLocalPos = true;
    m_isSetUp = true;
}

void TrackUIElementToWorldPosition::LateUpdate() {
    if (!m_isSetUp) return;
    engine::Vector3 point = m_position;
    if (m_useLocalPos) {
        const engine::Transform* base = m_base.Get();
        // Returns before the hiding rule as well, so the node keeps its last state along with the
        // marker.
        if (!base) return;
        point = base->TransformPoint(m_position);
    }
    WorldPointProjector::MoveMarker(GetTransform(), point, nullptr, &m_projectionMemo);
    if (m_hideIfBehind) WorldPointProjector::UpdateHiddenBehindCamera(point, m_isHidden, m_hideNode.Get());
}
