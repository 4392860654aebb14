// The mission events that watch the tractor beam and the scanner: an object pulled aboard, an
// object released again after being aboard, an object scanned.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEvent.h"

class TractorBeamGrabbableObject;

class MissionEventObjectTractored : public MissionEvent {
public:
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<TractorBeamGrabbableObject> m_object;
    bool m_fireOnce = true;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventObjectReleased : public MissionEvent {
public:
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<TractorBeamGrabbableObject> m_object;
    bool m_onlyFireOnce = true;
    bool m_wasOnBoard = false;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventObjectScanned : public MissionEvent {
public:
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::Component> m_scannableObject;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};
