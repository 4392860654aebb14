// A level's vent: a purge opens the door to outside, locks the area's other doors, drains the rooms'
// air toward the breach point(s) under purge lighting and a venting effect, then after its time puts
// the doors back as they were, seals the rooms and locks the vent. One purge at a time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace engine {
class ParticleSystem;
}
class AwayTeamOpenableDoor;
class AwayTeamRoomArea;
class ShipRoomArea;
class ShipRoomLightingConfiguration;

class AwayTeamEnvironmentalControl : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Ignored while a purge runs.
    void DoEnvironmentalPurge();
    bool IsPurging() const { return m_isCurrentlyPurging; }

    std::vector<engine::Handle<ShipRoomArea>> m_roomsToAffect;
    std::vector<engine::Handle<AwayTeamRoomArea>> m_roomAreas;
    std::vector<engine::Handle<AwayTeamOpenableDoor>> m_doorsToLock;
    engine::Handle<engine::Transform> m_dragToPosition;
    engine::Handle<engine::Transform> m_dragToPositionB;
    const ShipRoomLightingConfiguration* m_purgeLighting = nullptr;
    const ShipRoomLightingConfiguration* m_returnToLighting = nullptr;
    float m_purgeDuration = 5.0f;
    engine::Handle<AwayTeamOpenableDoor> m_doorToOpen;
    engine::Handle<engine::ParticleSystem> m_particleSystem;

private:
    engine::Routine Purge();
    void SetLighting(const ShipRoomLightingConfiguration* config) const;
    void SetParticles(bool on) const;

    bool m_isCurrentlyPurging = false;
};
