// The aid station that was a trap: its scene opens the ship's outer door and sends the boarders in,
// each from a start position to a walk-to position (taken in turn when there are fewer positions
// than boarders).
#pragma once

#include <string>
#include <vector>

#include "game/missions/setpieces/AidStation.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class EnemyBoarderController;
class MissionEventAction;
class ShipExternalDoor;

class AidStationInfested : public AidStation {
public:
    static constexpr int c_sceneCamera = 4;
    static constexpr float c_boarderStartWait = 5.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    // Brings the boarders aboard at once; answers those that came.
    std::vector<EnemyBoarderController*> SpawnBoarders();

    engine::Handle<MissionEventAction> m_missionSpeechOnDiscoverInfested;
    std::vector<engine::Template*> m_boardersToSpawn;
    std::vector<engine::Handle<engine::Transform>> m_startingPosition;
    std::vector<engine::Handle<engine::Transform>> m_walkToPositions;
    // A station cannot point at the ship's own nodes: named here, they stand in for empty lists.
    std::vector<std::string> m_shipStartingNodes;
    std::vector<std::string> m_shipWalkToNodes;

protected:
    engine::Routine PlayScene() override;
    int SceneCamera() const override { return c_sceneCamera; }

private:
    void HoldDoorOpen(bool hold);
    static std::vector<engine::Transform*> Resolve(const std::vector<engine::Handle<engine::Transform>>& placed,
                                                   const std::vector<std::string>& shipNodes);

    engine::Handle<ShipExternalDoor> m_heldDoor;
};
