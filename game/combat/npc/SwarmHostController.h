// The carrier of a swarm: it builds a drone on each of its docking points, keeps them in one wing
// and tells each returning drone which docking point to rejoin. Survivors close up onto the first
// points after losses; regeneration fills the points from the current count upwards.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class FighterWing;
class SoftCollider;
class SwarmMember;
class TargetIdentifier;

class SwarmHostController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void RegenerateDrones();
    void CleanUpList();
    const std::vector<engine::Handle<engine::GameObject>>& GetAllSwarmMembers();
    // The docking point of the member's place in the list; the first when it is not listed.
    engine::Transform* GetReJoinTransformFor(const SwarmMember& member);
    SoftCollider* GetSoftCollider() const;
    TargetIdentifier* GetTargetIdentifier() const;
    bool IsRecalling() const { return m_isRecalling; }
    void SetRecalling(bool recalling) { m_isRecalling = recalling; }
    // Docking points that get a drone: beyond the formation's ten places none is built.
    size_t GetDockingPointCount() const;

    std::vector<engine::Handle<engine::Transform>> m_swarmLocators;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
    engine::Handle<SoftCollider> m_softCollider;
    engine::Template* m_dronePrefab = nullptr;
    std::vector<engine::Handle<engine::GameObject>> m_currentSwarmMembers;
    bool m_isRecalling = false;
    std::shared_ptr<FighterWing> m_thisWing;

private:
    bool m_loggedTooManyPoints = false;
};
