/*
 * Links an animation event to the player ship: while enabled it listens on its own object's
 * animator, and each kick event pushes the ship and registers a rumble at this part.
 */
#include "game/combat/cloak/DockerKicKEvent.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(DockerKicKEvent);

void DockerKicKEvent::OnEnable() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    // Kept so that OnDisable unsubscribes from the same animator, and through a handle because
    // that animator may be gone by then.
    m_listening = animator;
    m_eventId = animator->SubscribeEvent(c_eventName, [this](const engine::AnimationEvent&) { OnAnimationKick(); });
}

void DockerKicKEvent::OnDisable() {
    if (engine::Animator* animator = m_listening.Get()) animator->UnsubscribeEvent(c_eventName, m_eventId);
    m_listening = nullptr;
}

void DockerKicKEvent::OnAnimationKick() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    engine::Transform& self = GetTransform();
    // A missing hub, spawner or ship, or a motion controller of another type, skips the shove; the
    // rumble below is still registered.
    if (auto* motion = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr)
        motion->Kick(self.GetForward() * c_kickSize, self.GetPosition());
    RumbleRequests::Get().RegisterAutoRemove(&self, c_rumbleMaxDistance, c_rumbleFrequency, c_rumbleAmplitude,
                                             c_rumbleFadeTime);
}
