/*
 * Creates one wave at once at random points around a marker, then finishes it a frame later. The
 * work is a routine in two halves: the first draws the wave, creates the ships and counts the
 * spawn, the second turns the ships and starts their intro. The list of last spawned ships carries
 * the wave from one half to the other.
 */
#include "game/missions/spawners/FighterSpawnerInstant.h"

#include <algorithm>
#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/wings/FighterWing.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(FighterSpawnerInstant);

namespace {
constexpr float c_introDistance = 500.0f;
}

void FighterSpawnerInstant::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_preset", m_preset);
    engine::Field(v, "m_spawnPosition", m_spawnPosition);
    engine::Field(v, "m_spawnWithinRadius", m_spawnWithinRadius);
    engine::Field(v, "m_scaleSpawnRadius", m_scaleSpawnRadius);
    engine::Field(v, "m_doIntroMovement", m_doIntroMovement);
    engine::Field(v, "m_alignToTransformOptional", m_alignToTransformOptional);
}

void FighterSpawnerInstant::CheckContent(std::vector<std::string>& problems) const {
    if (!m_preset) problems.push_back("m_preset: names no preset");
}

// An inactive or disabled spawner ignores the action altogether, and its list of last spawned
// ships stays as it was.
void FighterSpawnerInstant::PerformAction(float amt) {
    if (IsActiveAndEnabled()) StartRoutine(Spawn(amt));
}

engine::Routine FighterSpawnerInstant::Spawn(float amt) {
    m_lastSpawned.clear();
    const FighterSpawnerPreset::FighterSpawnerWave* wave = m_preset ? m_preset->GetRandomWave() : nullptr;
    // Leaves before the area's count is raised, so a missing preset or one without waves is not
    // counted as a spawn. A wave that is drawn but has no fighters is counted.
    if (!wave) co_return;
    auto wing = std::make_shared<FighterWing>();
    // Without a marker the spawner's own transform is the middle. Neither this reference nor the
    // wave is used after the co_await, so neither has to outlast the frame.
    const engine::Transform& at = m_spawnPosition.Get() ? *m_spawnPosition.Get() : GetTransform();
    engine::GameObject* parent = SpawnedFighters::SpawningParent(true);
    // Each factor is held to 0 to 1, so it can only flatten the sphere: a y of 0 leaves a disc,
    // and a 3 acts as 1.
    const engine::Vector3 scale{std::clamp(m_scaleSpawnRadius.x, 0.0f, 1.0f),
                                std::clamp(m_scaleSpawnRadius.y, 0.0f, 1.0f),
                                std::clamp(m_scaleSpawnRadius.z, 0.0f, 1.0f)};
    const size_t n = wave->m_fightersToSpawn.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Vector3 offset = engine::SharedRandom::InsideUnitSphere() * m_spawnWithinRadius;
        offset = {offset.x * scale.x, offset.y * scale.y, offset.z * scale.z};
        // The offset is turned into the marker's own axes, so a flattened sphere tilts with the
        // marker.
        const engine::Vector3 position = at.GetPosition() + at.TransformDirection(offset);
        if (const engine::Template* source = wave->m_fightersToSpawn[i])
            if (engine::GameObject* ship =
                    SpawnedFighters::Create(*source, position, engine::Quaternion{}, parent, wing))
                m_lastSpawned.emplace_back(ship);
        // Checked after each place in the wave, so at least one is used: three ships at 0.5 pass
        // 1/3 and stop at 2/3, giving two.
        if (amt != 1.0f && amt <= static_cast<float>(i + 1) / static_cast<float>(n)) break;
    }
    if (AreaManager* areas = AreaManager::Instance()) areas->IncreaseSpawnsSinceAreaStart();
    co_await engine::NextFrame();
    for (const auto& handle : m_lastSpawned) {
        engine::GameObject* ship = handle.Get();
        // A ship may be destroyed during the frame's wait, which is why handles are kept and
        // checked here.
        if (!ship) continue;
        if (const engine::Transform* align = m_alignToTransformOptional.Get())
            ship->GetTransform().SetRotation(align->GetRotation());
        else
            SpawnedFighters::FaceBestTarget(*ship);
        // Comes after the rotation is set, so the intro starts from the final facing and not from
        // the one given at creation.
        if (m_doIntroMovement) SpawnedFighters::DoIntroMovement(*ship, c_introDistance);
    }
}
