// A friendly squadron for a battle: at start a wing of three or four fighters and a wing of one or
// two cruisers appear near the middle of the area and face their targets; one of them calls in.
// Performed as an action, a surviving ship says the battle is over.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Template;
}

class FriendlyShipSpawner : public MissionEventAction {
public:
    static constexpr const char* c_inBattleKey = "speech_friendly_fighter_in_battle";
    static constexpr const char* c_battleOverKey = "speech_friendly_fighter_battle_over";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    const std::vector<engine::Handle<engine::GameObject>>& GetAllShips() const { return m_allShips; }

    engine::Template* m_friendlyCruiser = nullptr;
    engine::Template* m_friendlyFighter = nullptr;
    engine::Handle<engine::Transform> m_spawnPosition;  // where the editor shows the sphere only
    float m_spawnRadius = 500.0f;

private:
    engine::Routine SpawnSquadron();
    void SpawnWing(const engine::Template* source, int count);
    // A random surviving ship says the line; false when none survives.
    bool Say(const char* key);

    std::vector<engine::Handle<engine::GameObject>> m_allShips;
};
