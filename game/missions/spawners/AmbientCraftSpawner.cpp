/*
 * Places craft once, when the component starts: it picks a number of groups, draws a wave from the
 * preset for each and joins its craft in a wing of their own. A group goes to a scenery marker if
 * the target manager offers one, otherwise into a short row at a random bearing, orbit and height.
 * The spawner keeps no record of what it made. The second component creates nothing and only joins
 * ships already placed below it.
 */
#include "game/missions/spawners/AmbientCraftSpawner.h"

#include <memory>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWing.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(AmbientCraftSpawner);
VX_REGISTER_COMPONENT(AddChildrenToWing);

namespace {
constexpr float c_rowLength = 50.0f;
}

void AmbientCraftSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_preset", m_preset);
    engine::Field(v, "m_minGroupsToSpawn", m_minGroupsToSpawn);
    engine::Field(v, "m_maxGroupsToSpawn", m_maxGroupsToSpawn);
    engine::Field(v, "m_minYA", m_minYA);
    engine::Field(v, "m_maxYA", m_maxYA);
    engine::Field(v, "m_minYB", m_minYB);
    engine::Field(v, "m_maxYB", m_maxYB);
    engine::Field(v, "m_minOrbit", m_minOrbit);
    engine::Field(v, "m_maxOrbit", m_maxOrbit);
}

void AmbientCraftSpawner::Start() {
    if (!m_preset) return;
    // A maximum that is not above the minimum is ignored and the minimum used as it stands, so a
    // reversed pair never reaches Range.
    const int32_t groups = m_maxGroupsToSpawn > m_minGroupsToSpawn
                               ? engine::SharedRandom::Range(m_minGroupsToSpawn, m_maxGroupsToSpawn)
                               : m_minGroupsToSpawn;
    engine::GameObject* parent = SpawnedFighters::SpawningParent(true);
    for (int32_t g = 0; g < groups; ++g) {
        const FighterSpawnerPreset::FighterSpawnerWave* wave = m_preset->GetRandomWave();
        // A draw without fighters still uses up its turn, so fewer groups may appear than were
        // chosen.
        if (!wave || wave->m_fightersToSpawn.empty()) continue;
        TargetManager* targets = TargetManager::Instance();
        const FighterSpawnBehindObject* marker = targets ? targets->GetPotentialSpawnPoint() : nullptr;
        const engine::Vector3 dir = SpawnedFighters::RandomHorizontalDirection();
        const float r = engine::SharedRandom::Range(m_minOrbit, m_maxOrbit);
        // An even toss picks one of the two height bands; with the default fields a group without
        // a marker is never between -300 and 300.
        const float y = engine::SharedRandom::Value() > 0.5f ? engine::SharedRandom::Range(m_minYA, m_maxYA)
                                                             : engine::SharedRandom::Range(m_minYB, m_maxYB);
        auto wing = std::make_shared<FighterWing>();
        const size_t n = wave->m_fightersToSpawn.size();
        for (size_t j = 0; j < n; ++j) {
            // t starts at 0 and stays below 1, so four craft without a marker stand at -25, -12.5,
            // 0 and 12.5 along x from the group's point.
            const float t = static_cast<float>(j) / static_cast<float>(n);
            const engine::Vector3 at =
                marker ? marker->GetSpawnPosition(t)
                       : engine::Vector3{dir.x * r + c_rowLength * t - c_rowLength / 2, y, dir.z * r};
            if (const engine::Template* source = wave->m_fightersToSpawn[j])
                SpawnedFighters::Create(*source, at, engine::Quaternion{}, parent, wing);
        }
    }
}

void AddChildrenToWing::Start() {
    auto wing = std::make_shared<FighterWing>();
    std::vector<FighterWingMember*> members;
    GetGameObject().GetComponentsInChildren(members, true);
    for (FighterWingMember* member : members) member->AddToWing(wing);
}
