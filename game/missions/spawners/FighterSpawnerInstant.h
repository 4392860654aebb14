// The mission event action that brings one wave in at once within a sphere around a marker: the
// wave flies as one wing, turns toward its target (or the marker's facing) after a frame and may
// arrive with its intro movement.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/missions/events/MissionEventAction.h"

class FighterSpawnerPreset;

class FighterSpawnerInstant : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override { PerformAction(1.0f); }
    // `amt` below 1 spawns the first ceil(amt x n) ships of the wave, at least one.
    void PerformAction(float amt) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    FighterSpawnerPreset* m_preset = nullptr;
    engine::Handle<engine::Transform> m_spawnPosition;
    float m_spawnWithinRadius = 1500.0f;
    engine::Vector3 m_scaleSpawnRadius{1.0f, 1.0f, 1.0f};
    bool m_doIntroMovement = false;
    engine::Handle<engine::Transform> m_alignToTransformOptional;

    // The ships of the last action that still exist.
    std::vector<engine::Handle<engine::GameObject>> m_lastSpawned;

private:
    engine::Routine Spawn(float amt);
};
