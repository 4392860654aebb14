/*
 * Keeps the object on the mission scanner's list while it is enabled and answers for its team,
 * position, tag and sprite. The answers are looked up afresh on each call through the two handles,
 * cast to the small interfaces, so a changed team or tag shows at the next call. An empty handle,
 * or one whose component lacks the interface, counts as not hostile or untagged.
 */
#include "game/ship/comms/ShipProximityScannerObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/comms/ShipProximityScanner.h"

VX_REGISTER_COMPONENT(ShipProximityScannerObject);

void ShipProximityScannerObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetSelf", m_targetSelf);
    engine::Field(v, "m_taggable", m_taggable);
    engine::Field(v, "m_taggedAboveSpriteName", m_taggedAboveSpriteName);
    engine::Field(v, "m_taggedBelowSpriteName", m_taggedBelowSpriteName);
    engine::Field(v, "m_untaggedAboveSpriteName", m_untaggedAboveSpriteName);
    engine::Field(v, "m_untaggedBelowSpriteName", m_untaggedBelowSpriteName);
}

void ShipProximityScannerObject::OnEnable() {
    if (ShipProximityScanner* scanner = ShipProximityScanner::Find()) scanner->RegisterObject(this);
}

// The scanner's list holds raw pointers, so the object has to leave it here before it can go away.
void ShipProximityScannerObject::OnDisable() {
    if (ShipProximityScanner* scanner = ShipProximityScanner::Find()) scanner->RemoveObject(this);
}

bool ShipProximityScannerObject::IsHostile() const {
    const IScannerTarget* target = Target();
    return target && target->IsEnemyTeam();
}

// The combat target's position wins, then the tracking position; the object's own transform counts
// only with neither.
engine::Vector3 ShipProximityScannerObject::GetPosition() const {
    if (const IScannerTarget* target = Target()) return target->GetTargetPosition();
    if (const IScannerTaggable* taggable = Taggable()) return taggable->GetTrackingPosition();
    return GetTransform().GetPosition();
}

void ShipProximityScannerObject::DoScannerPulse() {
    if (IScannerTaggable* taggable = Taggable()) taggable->OnScannerPulse();
}

bool ShipProximityScannerObject::IsTagged() const {
    const IScannerTaggable* taggable = Taggable();
    return taggable && taggable->IsFullyTagged();
}

// Answers a reference to a member string, so a pointer kept to it is good only while this object
// lives.
const std::string& ShipProximityScannerObject::GetSpriteAbove() const {
    return IsTagged() ? m_taggedAboveSpriteName : m_untaggedAboveSpriteName;
}

const std::string& ShipProximityScannerObject::GetSpriteBelow() const {
    return IsTagged() ? m_taggedBelowSpriteName : m_untaggedBelowSpriteName;
}
