/*
 * Tracks whether an object can be grabbed, is held by the beam or is aboard, and moves its root
 * between the ship and space to match. A grab parents the root and clears grabbable; a release
 * parents it again and settles the on-board flag, and each fires an event partway through, so
 * listeners see a state that is only partly updated. Releasing does not make the object grabbable
 * again, so callers that return it to space call SetGrabbable themselves.
 */
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamGrabbableObject);

// The grabbable, grabbed and on-board flags are not visited: they are runtime state, which Start
// and the later calls build up from these fields.
void TractorBeamGrabbableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectName", m_objectName);
    engine::Field(v, "m_hierarchyWhenEnabled", m_hierarchyWhenEnabled);
    engine::Field(v, "m_hierarchyToDisableWhenGrabbed", m_hierarchyToDisableWhenGrabbed);
    engine::Field(v, "m_startGrabbable", m_startGrabbable);
    engine::Field(v, "m_closePosition", m_closePosition);
    engine::Field(v, "m_rootTransform", m_rootTransform);
    engine::Field(v, "m_isBlockingItem", m_isBlockingItem);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_placeOnShipAtStart", m_placeOnShipAtStart);
    engine::Field(v, "m_unejectable", m_unejectable);
    engine::Field(v, "m_focusCctvOnEject", m_focusCctvOnEject);
    engine::Field(v, "m_destroyIfDisabledOutOfShip", m_destroyIfDisabledOutOfShip);
    engine::Field(v, "m_tractorBeam", m_tractorBeam);
}

void TractorBeamGrabbableObject::Start() {
    // Force the first call through so the marker matches the flag.
    m_isGrabbable = !m_startGrabbable;
    SetGrabbable(m_startGrabbable, true);
    if (m_placeOnShipAtStart) PlaceOnShip();
}

void TractorBeamGrabbableObject::PlaceOnShip() {
    SetGrabbable(false, false);
    // The object's own beam handle comes first; the ship's systems are asked only when it is
    // empty.
    TractorBeam* beam = m_tractorBeam.Get();
    if (!beam)
        if (const ShipSystems* ship = PositionConverter::GetShipSystems()) beam = ship->GetTractorBeam();
    SetReleased(beam ? beam->GetMainObjectTransform() : nullptr, true);
    if (beam) beam->SetBlockingItem(this);
    // Zeroed after the release above, so that for an object that is its own root the pose is
    // measured from the new parent.
    GetTransform().SetLocalPosition(engine::Vector3{});
    GetTransform().SetLocalRotation(engine::Quaternion::Identity);
}

// An object that goes inactive in space is destroyed if so configured, while one aboard is kept.
// With no current runtime nothing is destroyed.
void TractorBeamGrabbableObject::OnDisable() {
    if (m_destroyIfDisabledOutOfShip && !m_isOnBoardShip) {
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
    }
}

engine::Transform* TractorBeamGrabbableObject::GetBaseTransform() const {
    return m_rootTransform ? m_rootTransform.Get() : &GetTransform();
}

// An unchanged flag returns at once, touching neither the marker nor the beam's hold, so repeated
// calls cost nothing.
void TractorBeamGrabbableObject::SetGrabbable(bool grabbable, bool andRelease) {
    if (grabbable == m_isGrabbable) return;
    m_isGrabbable = grabbable;
    if (m_hierarchyWhenEnabled) m_hierarchyWhenEnabled->SetActive(grabbable);
    if (!grabbable && andRelease && m_isGrabbedByBeam) SetReleased(nullptr, false);
}

// Listeners to the grab event already see IsGrabbed as true, but IsGrabbable changes only after
// them. The on-board flag is left alone: a crate grabbed in the cargo bay counts as aboard until
// it is released outside.
void TractorBeamGrabbableObject::SetGrabbed(engine::Transform* parentingTransform) {
    GetBaseTransform()->SetParent(parentingTransform, true);
    m_isGrabbedByBeam = true;
    if (m_hierarchyToDisableWhenGrabbed) m_hierarchyToDisableWhenGrabbed->SetActive(false);
    OnTractorBeamGrab.Invoke();
    SetGrabbable(false, false);
}

void TractorBeamGrabbableObject::SetReleased(engine::Transform* newParent, bool isInShip) {
    TractorBeamServices& services = TractorBeamServices::Get();
    GetBaseTransform()->SetParent(newParent ? newParent : services.GetSpaceHierarchy(), true);
    m_isGrabbedByBeam = false;
    if (m_hierarchyToDisableWhenGrabbed) m_hierarchyToDisableWhenGrabbed->SetActive(true);
    // Sent before the flag changes, so a listener can compare the two: argument true with the flag
    // still false means the object has just come in.
    OnTractorBeamRelease.Invoke(isInShip);
    m_isOnBoardShip = isInShip;
    if (!isInShip) services.RecordMissionArea(this);
}

void TractorBeamGrabbableObject::SetAligned(bool isAligned, TractorBeam* tb) {
    if (!tb) return;
    if (isAligned)
        tb->SetTarget(this);
    else
        tb->SetNoLongerTarget(this);
}
