// A drone of a swarm: docked on its carrier's docking point (untaggable, no avoidance sphere) until
// released, then a free, taggable ship that keeps its place in a flat diamond around the player
// ship, and docked again when recalled. The wing shares one formation: its offset from the player
// ship, its turn and the axis it keeps turning about.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class FighterWingMember;
class NonDirectionalShipMotionController;
class SoftCollider;
class SwarmHostController;

class SwarmMember : public engine::Component {
public:
    static constexpr int c_formationPlaces = 10;

    struct SwarmFormationInfo {
        engine::Vector3 m_swarmOffset;
        engine::Quaternion m_swarmRotation = engine::Quaternion::Identity;
        engine::Vector3 m_rotAxis{0.0f, 1.0f, 0.0f};
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void SetHost(SwarmHostController* host);
    void SetReleased(const engine::Vector3& velocity);
    void Rejoin(engine::Transform& transform);
    // The wing's formation: this drone's, else its leader's (kept), else a new one drawn.
    std::shared_ptr<SwarmFormationInfo> GetSwarmInfo();
    // The leader draws its formation again.
    void ResetSwarm();
    // The place of wing index `index` in the formation `info`, relative to the player ship.
    engine::Vector3 GetOffsetFromSwarmInfo(const SwarmFormationInfo& info, int index, float spacing) const;
    void RotateSwarm(float amount);

    NonDirectionalShipMotionController* GetMovementController() const;
    SwarmHostController* GetSwarmHost() const;
    FighterWingMember* GetWingMember() const;
    bool IsReleased() const { return m_released; }

    engine::Handle<FighterWingMember> m_wingMember;
    std::array<engine::Vector3, c_formationPlaces> m_allowedSwarmPositions{
        engine::Vector3{0, 0, 100},  {0, 0, -100},  {0, 100, 0},    {0, -100, 0},   {100, 0, 0},
        engine::Vector3{-100, 0, 0}, {100, 100, 0}, {-100, 100, 0}, {100, -100, 0}, {-100, -100, 0}};
    // Rows of 2, 3, 3 and 2: a diamond.
    std::array<float, c_formationPlaces> m_rowIndex{-1.5f, -1.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 1.5f, 1.5f};
    std::array<float, c_formationPlaces> m_columnIndex{-0.5f, 0.5f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f, 1.0f, -0.5f, 0.5f};
    engine::Handle<NonDirectionalShipMotionController> m_shipMotionController;
    // A component that implements IHackTag (the tagging side's taggable item).
    engine::Handle<engine::Component> m_taggable;
    engine::Handle<SoftCollider> m_softCollider;
    bool m_released = false;

private:
    void SetTaggable(bool taggable, bool clear) const;
    void Draw(SwarmFormationInfo& info) const;
    bool LeadsWing() const;

    std::shared_ptr<SwarmFormationInfo> m_swarmInfo;
    engine::Handle<SwarmHostController> m_swarmHost;
};
