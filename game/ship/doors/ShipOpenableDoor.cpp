/*
 * Runs an internal door from two counters, open requests and locks. Tick, called through the
 * update list while the door is enabled, combines them into the open state and sends sound and
 * animation when it changes. Locks act sooner: SetLocked switches the navigation obstacle in the
 * same call, without waiting for a tick. Awake creates that obstacle and OnDestroy removes it.
 */
#include "game/ship/doors/ShipOpenableDoor.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipOpenableDoor);

void ShipOpenableDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_obstaclePrefab", m_obstaclePrefab);
    engine::Field(v, "m_lockedClosed", m_lockedClosed);
    engine::Field(v, "m_doorAnimator", m_doorAnimator);
    engine::Field(v, "m_voiceTarget", m_voiceTarget);
    engine::Field(v, "m_doorBreachEffect", m_doorBreachEffect);
}

void ShipOpenableDoor::SetBreachEffectEnabled(bool enabled) {
    // Repeated calls with the same value stop here, so each start event is paired with one stop.
    if (enabled == m_breachEffectEnabled) return;
    m_breachEffectEnabled = enabled;
    if (engine::GameObject* effect = m_doorBreachEffect.Get()) effect->SetActive(enabled);
    const engine::GameObject* voice = m_voiceTarget.Get();
    engine::Audio::PostEvent(enabled ? "AIR_RELEASE_START" : "AIR_RELEASE_STOP", voice ? voice : &GetGameObject());
}

// The ship's navigation meshes stay in the ship's own frame, so the obstacle stands at the door's
// pose in that frame, outside the moving ship.
void ShipOpenableDoor::Awake() {
    // An authored lock becomes a counted one; without it, the first SetLocked(true) and
    // SetLocked(false) pair would bring the count to 0 and open a door meant to stay locked.
    if (m_lockedClosed && m_lockRequests == 0) m_lockRequests = 1;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // Without a prefab or content library the door still opens and locks, but path finding is not
    // told of it.
    if (!m_obstaclePrefab || !content) return;
    engine::GameObject* obstacle = content->Instantiate(*m_obstaclePrefab, nullptr, GetGameObject().GetScene());
    if (!obstacle) return;
    const engine::Transform& door = GetTransform();
    engine::Vector3 position = door.GetPosition();
    engine::Quaternion rotation = door.GetRotation();
    if (const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>()) {
        const engine::Transform& frame = ship->GetTransform();
        position = frame.InverseTransformPoint(position);
        // Taking the ship's rotation off the left leaves the door's turn within the ship: with the
        // ship at yaw 120 and the door at yaw 210, the obstacle gets yaw 90.
        rotation = engine::Quaternion::Inverse(frame.GetRotation()) * rotation;
    }
    obstacle->GetTransform().SetPositionAndRotation(position, rotation);
    m_obstacle = obstacle;
    // The lock state is applied before activation, so an unlocked door's obstacle does not come up
    // closing the doorway.
    ApplyObstacle();
    obstacle->SetActive(true);
}

void ShipOpenableDoor::OnDestroy() {
    // The obstacle is not a child of the door, so it has to be destroyed explicitly.
    if (engine::GameObject* obstacle = m_obstacle.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(obstacle);
}

void ShipOpenableDoor::SetLocked(bool locked) {
    if (locked)
        ++m_lockRequests;
    else if (m_lockRequests > 0)
        --m_lockRequests;
    // The flag is derived from the count: two locks and one unlock leave 1, so the door stays
    // locked.
    m_lockedClosed = m_lockRequests > 0;
    ApplyObstacle();
}

void ShipOpenableDoor::ApplyObstacle() {
    if (engine::GameObject* obstacle = m_obstacle.Get())
        if (auto* o = obstacle->GetComponent<engine::NavMeshObstacle>()) o->SetEnabled(m_lockedClosed);
}

void ShipOpenableDoor::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // Tick sends IsOpen on changes alone, so the current state is sent again here.
    if (engine::Animator* animator = m_doorAnimator.Get()) animator->SetBool("IsOpen", m_open);
}

// Characters inside stop counting once the door is off; their triggers will not tell it they left.
void ShipOpenableDoor::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // m_open is kept, so a door disabled while open closes, with its sound, on the first tick
    // after it is enabled again, unless a new request has come.
    m_openRequests = 0;
}

void ShipOpenableDoor::Tick() {
    const bool open = m_openRequests > 0 && !m_lockedClosed;
    if (open == m_open) return;
    m_open = open;
    const engine::GameObject* voice = m_voiceTarget.Get();
    // Built once: the names are too long to be made without the heap each time.
    static const std::string kOpenSound = "INTERNAL_DOOR_OPEN", kCloseSound = "INTERNAL_DOOR_CLOSE";
    engine::Audio::PostEvent(open ? kOpenSound : kCloseSound, voice ? voice : &GetGameObject());
    if (engine::Animator* animator = m_doorAnimator.Get()) animator->SetBool("IsOpen", open);
}
