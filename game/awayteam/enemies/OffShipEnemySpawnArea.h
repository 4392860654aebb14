// Enemies behind a door on an away level: one per spot, each walking out to its own point. Spots
// left empty are filled again after the delay. The door opens for a spawn and locks again only
// once no crew member stands in the room behind it, so nobody is shut in.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Template;
}
class ShipOpenableDoor;
class ShipRoomArea;

class OffShipEnemySpawnArea : public engine::Component {
public:
    static constexpr float c_doorOpenSeconds = 2.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float deltaTime);

    bool IsSpawning() const { return m_isSpawning; }

    std::vector<engine::Handle<engine::Transform>> m_spawnPositions;
    std::vector<engine::Handle<engine::Transform>> m_walkToPositions;
    engine::Handle<ShipOpenableDoor> m_door;
    float m_delay = 30.0f;
    engine::Handle<ShipRoomArea> m_roomArea;
    engine::Template* m_enemySpawnType = nullptr;
    float m_timer = 0.0f;
    bool m_isSpawning = false;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedObjects;

private:
    void SpawnIntoEmptySlots();
    bool IsCrewInRoom() const;
    void SetDoorLocked(bool locked);
    float m_openFor = 0.0f;
    bool m_doorLocked = false;
};
