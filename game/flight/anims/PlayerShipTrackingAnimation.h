// An animated rig that carries the player ship through take-off, landing and jumps: it moves to
// the ship (or a given place), plays one of its clips from the first pose, and hands the ship to
// the motion model's parented mode on its tracking node until the instruction that started it
// ends it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine
class PlayerShipMotionControl;
class ShipSystems;

class PlayerShipTrackingAnimation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Plays clip `animIndex` with the rig placed at the ship, or at `overridePosition`.
    void StartAnim(int animIndex);
    void StartAnim(int animIndex, const engine::Transform& overridePosition);
    // The ship leaves parented mode.
    void EndAnim();
    bool IsActive() const;
    void DisableLandingCamera();

    // The ship the rig carries: the mission's player ship unless set.
    void SetPlayerShip(ShipSystems* ship);

    std::vector<engine::AnimationClip*> m_animationClips;
    engine::Handle<engine::ClipPlayer> m_animation;
    engine::Handle<engine::Transform> m_shipTrackingNode;
    bool m_repositionAnimRig = true;
    bool m_forceShipWarpToStart = true;
    engine::Handle<engine::Transform> m_nodeToMoveToShipPosition;
    engine::Handle<engine::GameObject> m_landingCamera;

private:
    void Start(int animIndex, const engine::Transform* rigPlace);
    PlayerShipMotionControl* Motion() const;

    engine::Handle<ShipSystems> m_playerShip;
};
