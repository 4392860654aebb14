/*
 * Polls one named object per event and turns its state into firings. The tractored and released
 * kinds ask the object whether it is aboard and use latches to react to the change, not to the
 * state itself; the scanned kind asks MissionEventWorld and fires at most once. In all three the
 * latch changes before TriggerEvent, so a handler that leads back into Update cannot fire the
 * event twice.
 */
#include "game/missions/events/MissionEventObjectTractored.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionEventObjectTractored);
VX_REGISTER_COMPONENT(MissionEventObjectReleased);
VX_REGISTER_COMPONENT(MissionEventObjectScanned);

void MissionEventObjectTractored::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_object", m_object);
    engine::Field(v, "m_fireOnce", m_fireOnce);
}

void MissionEventObjectTractored::Update() {
    const TractorBeamGrabbableObject* object = m_object.Get();
    // An unset handle or an object that is gone counts as not aboard, so the loss of the object
    // also re-arms a repeating event.
    const bool onBoard = object && object->IsOnBoardShip();
    if (m_hasTriggered) {
        // A repeating event re-arms once the object has left the ship.
        if (!m_fireOnce && !onBoard) m_hasTriggered = false;
        return;
    }
    if (!onBoard) return;
    m_hasTriggered = true;
    TriggerEvent();
}

void MissionEventObjectTractored::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!m_object) problems.push_back("m_object: names nothing");
}

void MissionEventObjectReleased::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_object", m_object);
    engine::Field(v, "m_onlyFireOnce", m_onlyFireOnce);
}

void MissionEventObjectReleased::Update() {
    if (m_hasTriggered) return;
    const TractorBeamGrabbableObject* object = m_object.Get();
    const bool onBoard = object && object->IsOnBoardShip();
    if (onBoard) {
        m_wasOnBoard = true;
        return;
    }
    // An object that has not yet been aboard has nothing to be released from. One that vanishes
    // after being aboard reads as off the ship and counts as released.
    if (!m_wasOnBoard) return;
    m_wasOnBoard = false;  // a repeating event waits for the next pull-in and release
    // For a repeating event this latch stays open, and m_wasOnBoard alone keeps the firings apart.
    if (m_onlyFireOnce) m_hasTriggered = true;
    TriggerEvent();
}

void MissionEventObjectReleased::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!m_object) problems.push_back("m_object: names nothing");
}

void MissionEventObjectScanned::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scannableObject", m_scannableObject);
}

void MissionEventObjectScanned::Update() {
    if (m_hasTriggered || !MissionEventWorld::Get().IsScanned(m_scannableObject.Get())) return;
    m_hasTriggered = true;
    TriggerEvent();
}

void MissionEventObjectScanned::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!m_scannableObject) problems.push_back("m_scannableObject: names nothing");
}
