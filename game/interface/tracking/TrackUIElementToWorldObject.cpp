/*
 * Keeps an interface marker on the projected position of a world transform. SetUp stores the
 * target and arms the component, while enabling it registers for the tick that does the move.
 */
#include "game/interface/tracking/TrackUIElementToWorldObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/tracking/WorldPointProjector.h"

VX_REGISTER_COMPONENT(TrackUIElementToWorldObject);

void TrackUIElementToWorldObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hideNode", m_hideNode);
    engine::Field(v, "m_hideIfBehind", m_hideIfBehind);
    engine::Field(v, "m_isHidden", m_isHidden);
    engine::Field(v, "m_toFollow", m_toFollow);
    engine::Field(v, "m_isSetUp", m_isSetUp);
}

void TrackUIElementToWorldObject::OnEnable() { UpdateList::RegisterLateLateUpdate(this); }

void TrackUIElementToWorldObject::OnDisable() { UpdateList::DeregisterLateLateUpdate(this); }

void TrackUIElementToWorldObject::SetUp(engine::Transform* worldTransform) {
    m_toFollow = worldTransform;
    m_isSetUp = true;
}

void TrackUIElementToWorldObject::Tick() {
    if (!m_isSetUp) return;
    const engine::Transform* target = m_toFollow.Get();
    // The target is held by handle and looked up each tick. Without one, following stops until
    // SetUp is called again; SetUp with null ends here too.
    if (!target) {
        m_isSetUp = false;
        return;
    }
    const engine::Vector3 point = target->GetPosition();
    if (m_hideIfBehind) WorldPointProjector::UpdateHiddenBehindCamera(point, m_isHidden, m_hideNode.Get());
    // Runs after the hidden check, so a hidden marker stays where it last was.
    if (!m_isHidden) WorldPointProjector::MoveMarker(GetTransform(), point, nullptr, &m_projectionMemo);
}
