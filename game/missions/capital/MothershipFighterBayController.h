// The mothership's fighter bay: it keeps a number of its own fighters out, launching a wave
// through its doors whenever too few are left or too long has passed. Once the big launch has been
// ordered every refill below the minimum draws from the big preset. Hacking the bay's node blocks
// new launches (one already running finishes).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class FighterSpawnerPreset;
class HackableObject;

class MothershipFighterBayController : public MissionEventAction {
public:
    static constexpr const char* c_doorsOpenParameter = "IsOpen";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // One frame of `dt` seconds.
    void TickFor(float dt);
    void PerformAction() override {}
    // Every wave of both presets must fit the launch positions.
    void CheckContent(std::vector<std::string>& problems) const override;

    void DoBigLaunch();
    bool IsSpawning() const { return m_isSpawning; }
    bool IsSpawningBlocked() const { return m_blockSpawning; }
    bool IsBigLaunchActive() const { return m_isBigLaunchActive; }
    // Launched fighters still in existence.
    int GetCurrentFighterCount();

    FighterSpawnerPreset* m_fighterSpawnPreset = nullptr;
    FighterSpawnerPreset* m_fighterSpawnPresetBig = nullptr;
    std::vector<engine::Handle<engine::Transform>> m_launchPositions;
    float m_minTimeBetweenLaunches = 20.0f;
    float m_maxTimeBetweenLaunches = 60.0f;
    int32_t m_maxFightersActive = 6;
    int32_t m_minFightersActive = 2;
    float m_doorsDelay = 1.0f;
    engine::Handle<engine::Animator> m_doorsAnimator;
    engine::Handle<HackableObject> m_hackNodeOptional;

    std::vector<engine::Handle<engine::GameObject>> m_currentFighters;
    bool m_blockSpawning = false;
    bool m_isSpawning = false;
    float m_timeSinceSpawn = 0.0f;
    bool m_isBigLaunchActive = false;

private:
    engine::Routine Launch(bool big);
    engine::Routine BigLaunchWhenFree();
    void LaunchWave(bool big);
    void SetDoorsOpen(bool open);
    void OnHacked() { m_blockSpawning = true; }
    void OnUnhacked() { m_blockSpawning = false; }
};
