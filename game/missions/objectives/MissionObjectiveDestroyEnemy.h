// Objectives of destroying one named ship: one the objective brings in itself a few seconds after
// the start, 300 units ahead of the player ship and facing it, or the first ship a fighter spawner
// brings. Complete once the ship's hull is destroyed; the bar shows its health once it is there.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class FighterSpawner;
class NonPlayerShip;

// What both kinds share: the watched ship and its hull's destroyed event.
class MissionObjectiveDestroyTargetShip : public MissionObjectiveBase {
public:
    void Start() override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    AreaData* GetAssociatedArea() const override { return m_cachedArea; }
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return true; }
    // The watched hull's share of health once the ship is there, else empty.
    float GetHealthBar() const override;

    std::string m_objectiveText;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_destroyedEnemy ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }
    // Watches `ship`'s hull from now on.
    void Watch(NonPlayerShip* ship);
    bool IsWatching() const { return m_spawnedEnemy; }

private:
    void OnEnemyDestroyed(const struct DamageInformation*);

    engine::Handle<NonPlayerShip> m_watched;
    engine::SubscriptionId m_subscription = 0;
    bool m_spawnedEnemy = false;
    bool m_destroyedEnemy = false;
    AreaData* m_cachedArea = nullptr;
    ProcessedStringPtr m_cachedText;
};

class MissionObjectiveDestroyEnemy : public MissionObjectiveDestroyTargetShip {
public:
    static constexpr float c_spawnAhead = 300.0f;
    static constexpr float c_introDistance = 500.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void RunUpdateCheck() override;
    void Check(float dt);

    engine::Handle<NonPlayerShip> m_enemyShip;
    float m_spawnDelay = 3.0f;

private:
    void PlaceEnemy();

    float m_timeToSpawn = 0.0f;
};

class MissionObjectiveDestroyEnemyFromSpawner : public MissionObjectiveDestroyTargetShip {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;

    engine::Handle<FighterSpawner> m_spawner;
};
