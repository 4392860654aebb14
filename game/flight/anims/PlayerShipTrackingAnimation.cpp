/*
 * Starts a clip on an animated rig and gives the ship to the rig's tracking node until told to let
 * go. Both StartAnim overloads end in Start, which checks that every part is there before it
 * touches anything, then places the rig, samples the first pose, and only after that warps and
 * parents the ship. A clip that runs out does not release the ship: that takes a call to EndAnim.
 */
#include "game/flight/anims/PlayerShipTrackingAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/AnimationClip.h"
#include "game/control/hub/ContextControl.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PlayerShipTrackingAnimation);

void PlayerShipTrackingAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animationClips", m_animationClips);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_shipTrackingNode", m_shipTrackingNode);
    engine::Field(v, "m_repositionAnimRig", m_repositionAnimRig);
    engine::Field(v, "m_forceShipWarpToStart", m_forceShipWarpToStart);
    engine::Field(v, "m_nodeToMoveToShipPosition", m_nodeToMoveToShipPosition);
    engine::Field(v, "m_landingCamera", m_landingCamera);
}

// Looked up afresh on each call: a ship given to SetPlayerShip wins over the spawner's. Null when
// there is no ship or its motion controller is of another type, so callers must check.
PlayerShipMotionControl* PlayerShipTrackingAnimation::Motion() const {
    ShipSystems* ship = m_playerShip.Get();
    if (!ship) {
        const ContextControl* hub = ContextControl::Instance();
        const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
        ship = source ? source->GetShipSystems() : nullptr;
    }
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

void PlayerShipTrackingAnimation::SetPlayerShip(ShipSystems* ship) { m_playerShip = ship; }

void PlayerShipTrackingAnimation::StartAnim(int animIndex) { Start(animIndex, nullptr); }

void PlayerShipTrackingAnimation::StartAnim(int animIndex, const engine::Transform& overridePosition) {
    Start(animIndex, &overridePosition);
}

void PlayerShipTrackingAnimation::Start(int animIndex, const engine::Transform* rigPlace) {
    PlayerShipMotionControl* motion = Motion();
    engine::ClipPlayer* player = m_animation.Get();
    engine::Transform* node = m_shipTrackingNode.Get();
    // Both ends are checked before the cast to size_t, so -1 or an index past the list gives no
    // clip and takes the error path below.
    engine::AnimationClip* clip = animIndex >= 0 && animIndex < static_cast<int>(m_animationClips.size())
                                      ? m_animationClips[static_cast<size_t>(animIndex)]
                                      : nullptr;
    if (!motion || !player || !node || !clip) {
        // A rig missing a part would leave the ship stuck on a clip that never plays.
        engine::Log::Error("PlayerShipTrackingAnimation '" + GetGameObject().GetName() + "' cannot play clip " +
                           std::to_string(animIndex));
        return;
    }
    // With repositioning off, a place passed to StartAnim is ignored and the rig plays where it
    // stands.
    if (m_repositionAnimRig) {
        if (engine::Transform* root = m_nodeToMoveToShipPosition.Get()) {
            const engine::Transform& place = rigPlace ? *rigPlace : motion->GetShipTransform();
            root->SetPosition(place.GetPosition());
            root->SetRotation(place.GetRotation());
        }
    }
    // Stop and Rewind make a start during playback begin again at time 0.
    player->Stop();
    player->AddClip(clip);
    player->SetClip(clip->GetName());
    player->Rewind();
    player->Play();
    // Poses the node at once, so the warp below reads the clip's first pose and not where the node
    // was left.
    player->Sample();
    if (m_forceShipWarpToStart) motion->WarpToPosition(*node);
    motion->EnterParentedMode(node);
}

void PlayerShipTrackingAnimation::EndAnim() {
    if (PlayerShipMotionControl* motion = Motion()) motion->ExitParentedMode();
}

bool PlayerShipTrackingAnimation::IsActive() const {
    const engine::ClipPlayer* player = m_animation.Get();
    // Tells only whether the clip is playing; the ship can still be parented after this turns
    // false.
    return player && player->IsPlaying();
}

void PlayerShipTrackingAnimation::DisableLandingCamera() {
    if (engine::GameObject* camera = m_landingCamera.Get()) camera->SetActive(false);
}
