// A would-be new crew member put into an escape pod adrift: the pod carries the generator's crew
// member, and once the objective watched for it is complete the commander announces who was
// found, once.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CrewMemberData;
class MissionObjectiveBase;
class RescuablePassengerGenerator;
class TractorBeamEscapePod;

class EscapePodNewCrewmember : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    bool HasAnnounced() const { return m_hasAnnounced; }
    CrewMemberData* GetCrewMemberData() const { return m_crewMemberData; }

    engine::Handle<TractorBeamEscapePod> m_escapePod;
    engine::Handle<MissionObjectiveBase> m_missionObjectiveToMonitor;
    // {0} the crew member's role title, {1} the first name, {2} the second name.
    std::string m_missionSpeech;
    engine::Handle<RescuablePassengerGenerator> m_passengerGenerator;

private:
    void Announce();

    bool m_hasAnnounced = false;
    CrewMemberData* m_crewMemberData = nullptr;  // the generator's
};
