// What the tractor beam and its objects ask of the flight, mission and presentation layers above
// the ship. Headless ship tests get the quiet answers: the cargo-bay slot is free, space is the
// scene root, and camera focus and mission-area bookkeeping go nowhere.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class FieldVisitor;
class Template;
class Transform;
}  // namespace engine
class TractorBeamGrabbableObject;

class TractorBeamServices : public engine::InstallableService<TractorBeamServices> {
public:
    virtual ~TractorBeamServices() = default;
    // The ship's cargo-bay alignment slot (index 0) is free for the beam.
    virtual bool IsCargoBayDockAvailable() const { return true; }
    // The current area's permanent spawning hierarchy; nullptr puts released objects at the root.
    virtual engine::Transform* GetSpaceHierarchy() const { return nullptr; }
    // A released object now floats in the current mission area.
    virtual void RecordMissionArea(TractorBeamGrabbableObject* object) {}
    // Ejections shown on the cargo-bay camera: on at the start, off at the end, always paired.
    virtual void SetEjectionCameraFocus(bool focused) {}
    // A fire on the ship's tactical-grid square under this world point moved by an offset in the
    // ship's own axes; answers whether one started.
    virtual bool StartFireAt(const engine::Vector3& worldPosition, const engine::Vector3& shipLocalOffset) {
        return false;
    }
    // The ship-local centre of the tactical-grid square holding a ship-local point (where a pod's
    // gear is set down); false, leaving `centre` alone, off the grid.
    virtual bool GetGridSquareCentre(const engine::Vector3& shipLocalPosition, engine::Vector3& centre) const {
        return false;
    }

    // Escape pods. The passenger is spawned above the ship, seated in the pod's seat at the node;
    // nullptr when nobody can be spawned.
    virtual engine::Component* SpawnPodPassenger(engine::Component* pod, engine::Transform* alignmentNode,
                                                 engine::Component* seat, bool dynamic) {
        return nullptr;
    }
    // The passenger walks the ship's default area and leaves the pod's seat.
    virtual void BringPassengerAboard(engine::Component* passenger) {}
    virtual bool IsLegendaryOrUltraRare(const engine::Component* passenger) const { return false; }
    // The reward line a rescue hands to the debriefing once done, in the objectives' own terms.
    struct RescueReward {
        std::string namedText;
        int32_t research = 0;
        int32_t credits = 0;
        bool unlocksScavengerAchievement = false;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct RescueObjective {
        engine::Component* passenger = nullptr;
        bool addToRescuedCrew = false;
        bool optional = false;
        bool withOptionalCompletion = false;
        RescueReward reward;  // read only when withOptionalCompletion
    };
    virtual void RegisterRescueObjective(const RescueObjective& objective) {}
    // A boarder from a surprise pod, placed aboard at the node and held back for its first seconds;
    // answers the instance (nullptr when none).
    virtual engine::Component* SpawnBoarder(engine::Template* boarder, engine::Transform* alignmentNode) {
        return nullptr;
    }
    // A mission event action (any component answering the mission layer's event interface).
    virtual void PerformMissionEvent(engine::Component* action) {}
};
