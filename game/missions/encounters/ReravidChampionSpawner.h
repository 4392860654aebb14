// Brings an enemy champion into an authored or generated mission by chance: the mission's one
// champion draw decides whether this spawner acts; the first to act announces the champion (later
// ones take the same), then it waits for the ship in its locator's area and, unless the mission is
// already going badly enough for a champion to stay away, sends it in as an optional objective.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Asset;
}
class EnemyChampionInMission;
class MissionObjectLocator;

class ReravidChampionSpawner : public MissionEventAction {
public:
    static constexpr const char* c_announceKey = "commander_announce_champion";
    // At or below this difficulty adjust the balance draw never stops the spawn.
    static constexpr float c_balanceFloor = -0.2f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void PerformAction() override;
    float GetChanceOfSpawn() const { return m_chanceOfSpawn; }

    // Whether the balance draw in 0..1 keeps the champion away at difficulty adjust `a`.
    static bool BalanceStopsSpawn(float a, float draw);
    // The champion's ship made in the current area, `distance` (give or take a fifth) from the
    // player ship at a height within `verticality` of it, carrying the champion's data; none
    // (and an error line when the ship lacks its champion part) when it cannot be made.
    static EnemyChampionInMission* CreateChampionShip(const engine::Asset* champion, float distance, float verticality);

    float m_chanceOfSpawn = 0.0f;
    float m_minTimeBeforeSpawn = 0.0f;
    bool m_autoStart = false;
    float m_distance = 1500.0f;
    float m_verticality = 0.5f;
    engine::Handle<MissionObjectLocator> m_locator;
    bool m_onlySpawnAfterMainObjectivesComplete = false;

    // What became of the last attempt (the log and tests read it).
    enum class Outcome { Idle, Waiting, NoCandidate, AlreadySpawned, StoppedByBalance, Spawned };
    Outcome m_outcome = Outcome::Idle;

private:
    engine::Routine SpawnRoutine();
};
