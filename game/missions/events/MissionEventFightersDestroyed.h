// The mission events that watch combat: every target below the event destroyed, a set of
// damageable hierarchies destroyed, a mothership or an outpost destroyed, a mapping probe's scan
// complete, the self-destruct activated, and enemies appearing.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/missions/events/MissionEvent.h"

// Combat outcomes reach these mission events by several routes. The mothership, outpost and probe
// kinds share a base that asks the derived class for its subject and for the name of the field
// that holds it, then passes the subject's event to a virtual handler, which fires at once unless
// overridden. Some of the others keep progress of their own, such as a target list or a count. The
// enemy-appearance kind is also an update list entry and does its work in that list's Tick, with
// no Update override.
class TargetIdentifier;

class MissionEventFightersDestroyed : public MissionEvent {
public:
    void Start() override;
    void Update() override;

    // Held as handles, so a target whose object is gone reads as null and does not dangle. No
    // VisitKindFields override here exposes the list to content.
    std::vector<engine::Handle<TargetIdentifier>> m_targetsToCheck;  // run-time
    bool m_hasTriggered = false;
};

// Base of the kinds that listen to a mission object's one event from their start on.
class MissionEventOnObjectEvent : public MissionEvent {
public:
    void Start() override;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    virtual engine::Handle<engine::Component> Subject() const = 0;
    // The same field name as text, so that shared code in the base can name a field that differs
    // from kind to kind.
    virtual const char* SubjectField() const = 0;
    // An override takes over the firing entirely: if it never reaches TriggerEvent, the mission
    // event stays silent.
    virtual void OnSubjectEvent() { TriggerEvent(); }
};

class MissionEventMothershipDestroyed : public MissionEventOnObjectEvent {
public:
    engine::Handle<engine::Component> m_motherShip;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
    engine::Handle<engine::Component> Subject() const override { return m_motherShip; }
    const char* SubjectField() const override { return "m_motherShip"; }
};

class MissionEventOnReravidOutpostDestroyed : public MissionEventOnObjectEvent {
public:
    engine::Handle<engine::Component> m_outpost;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
    engine::Handle<engine::Component> Subject() const override { return m_outpost; }
    const char* SubjectField() const override { return "m_outpost"; }
};

class MissionEventQuadrantScanned : public MissionEventOnObjectEvent {
public:
    engine::Handle<engine::Component> m_scanningProbe;
    float m_triggerDelay = 0.0f;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
    engine::Handle<engine::Component> Subject() const override { return m_scanningProbe; }
    const char* SubjectField() const override { return "m_scanningProbe"; }
    // Replaces the base's immediate firing, so the delay has to be honoured here.
    void OnSubjectEvent() override;
};

class MissionEventSpecificTargetsDestroyed : public MissionEvent {
public:
    void Start() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<engine::Handle<engine::Component>> m_hierarchies;
    // A bare count does not record which hierarchy fell, so each may be counted only once.
    int m_numDestroyed = 0;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventSelfDestructActivated : public MissionEvent {
public:
    void Start() override;
};

class MissionEventOnEnemiesAppear : public MissionEvent, public UpdateList::ManualUpdateable {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    bool m_shouldRepeat = false;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};
