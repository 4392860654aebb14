/*
 * Runs a small cycle per frame between two states: door locked, waiting for the delay while a spot
 * is empty, and door open after a spawn. Start fills the timer in advance, so the first spawn does
 * not wait. Each spot owns one slot in m_spawnedObjects, and a slot whose handle has gone empty is
 * what sets the delay running. Each new enemy is placed, given the level's walkable area and sent
 * to its own point.
 */
#include "game/awayteam/enemies/OffShipEnemySpawnArea.h"

#include <algorithm>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(OffShipEnemySpawnArea);

void OffShipEnemySpawnArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_spawnPositions", m_spawnPositions);
    engine::Field(v, "m_walkToPositions", m_walkToPositions);
    engine::Field(v, "m_door", m_door);
    engine::Field(v, "m_delay", m_delay);
    engine::Field(v, "m_roomArea", m_roomArea);
    engine::Field(v, "m_enemySpawnType", m_enemySpawnType);
}

void OffShipEnemySpawnArea::Start() {
    m_spawnedObjects.assign(m_spawnPositions.size(), {});
    SetDoorLocked(true);
    // With the default of 30 s the first frame of 0.1 s gives 30.1, which passes the strict test
    // in Tick.
    m_timer = m_delay;
}

// Gives back the lock this area holds, since the door may outlive it. If the door is open for a
// spawn, no lock is held and nothing is released.
void OffShipEnemySpawnArea::OnDestroy() { SetDoorLocked(false); }

void OffShipEnemySpawnArea::SetDoorLocked(bool locked) {
    // The door's locks are counted: only the one this area holds is added or removed.
    if (locked == m_doorLocked) return;
    if (ShipOpenableDoor* door = m_door.Get()) door->SetLocked(locked);
    m_doorLocked = locked;
}

void OffShipEnemySpawnArea::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void OffShipEnemySpawnArea::Tick(float deltaTime) {
    if (m_isSpawning) {
        m_openFor -= deltaTime;
        // Both conditions must be met: at least c_doorOpenSeconds have passed and the room is
        // empty. If crew stay longer, the door locks on the first tick after they leave. The delay
        // does not run during this time.
        if (m_openFor > 0.0f || IsCrewInRoom()) return;
        m_isSpawning = false;
        SetDoorLocked(true);
        return;
    }
    // A slot counts as filled while its object exists, so a dead enemy holds its spot until it is
    // destroyed.
    const auto live = std::count_if(m_spawnedObjects.begin(), m_spawnedObjects.end(),
                                    [](const auto& h) { return static_cast<bool>(h.Get()); });
    // Returns before the timer is advanced, so with all spots filled it stays at 0 and a loss is
    // followed by the full delay. An area without spots ends here too, and its door stays locked.
    if (static_cast<size_t>(live) >= m_spawnPositions.size()) return;
    m_timer += deltaTime;
    if (m_timer <= m_delay) return;
    m_timer = 0.0f;
    m_isSpawning = true;
    SetDoorLocked(false);
    SpawnIntoEmptySlots();
    m_openFor = c_doorOpenSeconds;
}

void OffShipEnemySpawnArea::SpawnIntoEmptySlots() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content || !m_enemySpawnType) return;
    // Resizing keeps the enemies already out, and follows spots added or removed since Start.
    m_spawnedObjects.resize(m_spawnPositions.size());
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    engine::Transform* root = manager ? manager->GetLevelTransform() : nullptr;
    const WalkCollider* walk = manager ? manager->GetWalkCollider() : nullptr;
    for (size_t i = 0; i < m_spawnPositions.size(); ++i) {
        if (m_spawnedObjects[i].Get()) continue;
        const engine::Transform* at = m_spawnPositions[i].Get();
        // A spot without its walk-to point is a level fault: nobody comes out there.
        const engine::Transform* to = i < m_walkToPositions.size() ? m_walkToPositions[i].Get() : nullptr;
        if (!at || !to) continue;
        engine::GameObject* enemy = content->Instantiate(*m_enemySpawnType, root ? &root->GetGameObject() : nullptr,
                                                         GetGameObject().GetScene());
        if (!enemy) continue;
        // Placed before it is switched on, so whatever starts with activation finds it at its spot
        // and not where the template was.
        enemy->GetTransform().SetPositionAndRotation(at->GetPosition(), at->GetRotation());
        enemy->SetActive(true);
        // The slot is taken before the avatar is looked for, so an object without one still fills
        // its spot and is not spawned again.
        m_spawnedObjects[i] = enemy;
        CharacterAvatar* avatar = enemy->GetComponent<CharacterAvatar>();
        if (!avatar) continue;
        // The walkable area is set before the walk is queued, and the walk is given the same one.
        if (CharacterMovementController* movement = avatar->GetMovementController(); movement && walk)
            movement->SetNavMeshArea(walk->GetNavMeshArea());
        if (InstructionRunner* runner = avatar->GetInstructionRunner())
            runner->QueueAction(std::make_shared<CharacterInstructionWalkToLocation>(
                                    avatar, PositionConverter::WorldToNavMeshPoint(to->GetPosition()),
                                    walk ? walk->GetNavMeshArea() : nullptr, false),
                                true);
    }
}

// Without a room or a crew spawner the answer is no, so the door then locks on time alone. A crew
// member counts only if the movement controller names exactly this room.
bool OffShipEnemySpawnArea::IsCrewInRoom() const {
    const ShipRoomArea* room = m_roomArea.Get();
    const ContextControl* control = ContextControl::Instance();
    const CrewSpawner* spawner = control ? control->m_crewSpawner.Get() : nullptr;
    if (!room || !spawner) return false;
    for (const auto& handle : spawner->GetSpawnedCrew())
        if (const CharacterAvatar* member = handle.Get())
            if (const CharacterMovementController* movement = member->GetMovementController())
                if (movement->GetRoomArea() == room) return true;
    return false;
}
