// The running mission's answers to what the tractor beam's objects ask above the ship: fires a trap
// starts on the ship's grid and the grid's squares a pod's gear is set down on, and escape-pod
// passengers spawned, seated, brought aboard and checked for rarity through the mission's crew
// spawner, and a surprise pod's boarders placed aboard. The cargo-bay slot, the area's hierarchy,
// camera focus, rescue objectives and mission events keep the quiet default until flight, the
// missions and presentation answer them.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

class CrewMemberData;

class MissionTractorBeamServices : public MissionInstalledService<TractorBeamServices> {
public:
    bool StartFireAt(const engine::Vector3& worldPosition, const engine::Vector3& shipLocalOffset) override;
    bool GetGridSquareCentre(const engine::Vector3& shipLocalPosition, engine::Vector3& centre) const override;

    // A generated member of one of the crew roles, spawned as a passenger, held at the node and
    // seated at once; a fixed pod's passenger takes its seat's crew scale.
    engine::Component* SpawnPodPassenger(engine::Component* pod, engine::Transform* alignmentNode,
                                         engine::Component* seat, bool dynamic) override;
    void BringPassengerAboard(engine::Component* passenger) override;
    bool IsLegendaryOrUltraRare(const engine::Component* passenger) const override;
    // Created under the player ship, warped to the node aboard and held back for its first seconds.
    engine::Component* SpawnBoarder(engine::Template* boarder, engine::Transform* alignmentNode) override;

    static constexpr float c_boarderStartWait = 2.0f;

protected:
    // The record a pod's passenger is copied from: a fixed pod's given crew member; none here for a
    // generated rescue's pod, whose missing crew member only the missions know.
    virtual const CrewMemberData* PodPassengerRecord(const engine::Component* pod) const;
};
