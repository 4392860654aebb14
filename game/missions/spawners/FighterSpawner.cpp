/*
 * Turns each mission action into one or more waves of fighters around the player ship. An action
 * reads the wave count and preset at the current index, spawns the waves, raises the area's spawn
 * count and then moves the index on. The index outlives the action, so repeated actions walk
 * through the preset list. The list of last spawned fighters is emptied at the start of each
 * action and filled by all its waves together.
 */
#include "game/missions/spawners/FighterSpawner.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWing.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(FighterSpawner);

namespace {
// The first actions in an area keep their experience under the first-spawner rule.
constexpr int32_t c_spawnsWithExperience = 2;
constexpr float c_introDistance = 500.0f;
constexpr float c_rowLength = 50.0f;
constexpr float c_turnJitterDegrees = 5.0f;
}  // namespace

// The spawn index and the list of last spawned fighters are left out, since they are progress made
// in play and not design data.
void FighterSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_orderedPresets", m_orderedPresets);
    engine::Field(v, "m_wavesToSpawn", m_wavesToSpawn);
    engine::Field(v, "m_repeat", m_repeat);
    engine::Field(v, "m_repeatFromIndex", m_repeatFromIndex);
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_verticality", m_verticality);
    engine::Field(v, "m_setNoXp", m_setNoXp);
    engine::Field(v, "m_noXpUnlessFirstSpawner", m_noXpUnlessFirstSpawner);
}

void FighterSpawner::CheckContent(std::vector<std::string>& problems) const {
    if (m_orderedPresets.empty()) problems.push_back("m_orderedPresets: no preset");
    for (size_t i = 0; i < m_orderedPresets.size(); ++i)
        if (!m_orderedPresets[i]) problems.push_back("m_orderedPresets[" + std::to_string(i) + "]: names no preset");
}

void FighterSpawner::PerformAction(float amount) {
    // Mid-jump the ship is nowhere in the area; the waves wait around its middle instead.
    const engine::Vector3 centre =
        SpawnedFighters::IsPlayerShipJumping() ? engine::Vector3{} : SpawnedFighters::PlayerShipPosition();
    // Cleared before the early return, so an action that spawns nothing also leaves an empty list.
    m_lastActionSpawnedFighters.clear();
    // A spawner without presets is refused by the content check; in play it spawns nothing.
    if (m_orderedPresets.empty()) return;
    // The counts wrap round on their own length: with counts {0, 2} and three presets, the third
    // preset uses 0 again. No counts at all means one wave per action.
    const int32_t count =
        m_wavesToSpawn.empty() ? 1 : m_wavesToSpawn[static_cast<size_t>(m_spawnIndex) % m_wavesToSpawn.size()];
    // An entry without a preset spawns nothing, yet the action is still counted and the index
    // still moves on.
    if (FighterSpawnerPreset* preset = m_orderedPresets[static_cast<size_t>(m_spawnIndex)])
        for (int32_t i = 0; i < count; ++i) SpawnWave(*preset, centre, amount);
    // Raised once per action and after its waves, so all waves of one action see the same number
    // when they decide about experience.
    if (AreaManager* areas = AreaManager::Instance()) areas->IncreaseSpawnsSinceAreaStart();
    Advance();
}

void FighterSpawner::SpawnWave(FighterSpawnerPreset& preset, const engine::Vector3& centre, float amount) {
    const FighterSpawnerPreset::FighterSpawnerWave* wave = preset.GetRandomWave();
    if (!wave || wave->m_fightersToSpawn.empty()) return;
    TargetManager* targets = TargetManager::Instance();
    const FighterSpawnBehindObject* marker = targets ? targets->GetPotentialSpawnPoint() : nullptr;

    const engine::Vector3 dir = SpawnedFighters::RandomHorizontalDirection();
    // With the default distance of 1500 a wave stands 1200 to 1800 away on the level and, at
    // verticality 0.5, up to 750 above or below.
    const float d = m_distance * engine::SharedRandom::Range(0.8f, 1.2f);
    const float h = engine::SharedRandom::Range(-m_distance, m_distance) * m_verticality;
    const engine::Vector3 offset = dir * d + engine::Vector3{0.0f, h, 0.0f};
    const engine::Quaternion jitter =
        engine::Quaternion::Euler(engine::SharedRandom::Range(-c_turnJitterDegrees, c_turnJitterDegrees),
                                  engine::SharedRandom::Range(-c_turnJitterDegrees, c_turnJitterDegrees),
                                  engine::SharedRandom::Range(-c_turnJitterDegrees, c_turnJitterDegrees));
    // One facing is worked out for the whole wave, from its offset back to the centre, so its
    // ships start parallel instead of each aiming at the centre.
    const engine::Quaternion facing = jitter * engine::Quaternion::LookRotation(offset * -1.0f);

    auto wing = std::make_shared<FighterWing>();
    engine::GameObject* parent = SpawnedFighters::SpawningParent(true);
    const AreaManager* areas = AreaManager::Instance();
    // The first-spawner rule replaces m_setNoXp when it is on. Actions that find a count of 0 or 1
    // keep their experience, the third finds 2 and loses it; without an area manager the
    // experience stays.
    const bool noXp =
        m_noXpUnlessFirstSpawner ? areas && areas->GetNumSpawnsSinceAreaStart() >= c_spawnsWithExperience : m_setNoXp;
    const size_t n = wave->m_fightersToSpawn.size();
    for (size_t j = 0; j < n; ++j) {
        // Divided by the full wave size even when only a share is created, so a cut wave keeps the
        // spacing of a whole one.
        const float t = static_cast<float>(j) / static_cast<float>(n);
        const engine::Vector3 position =
            marker ? marker->GetSpawnPosition(t)
                   : centre + offset + engine::Vector3{c_rowLength * t - c_rowLength / 2, 0, 0};
        const engine::Template* source = wave->m_fightersToSpawn[j];
        engine::GameObject* ship = source ? SpawnedFighters::Create(*source, position, facing, parent, wing) : nullptr;
        if (ship) {
            // A ship without a target record is missing from the list but still gets its
            // experience rule and intro.
            if (TargetIdentifier* target = SpawnedFighters::TargetOf(*ship))
                m_lastActionSpawnedFighters.emplace_back(target);
            if (noXp)
                if (const auto* npc = ship->GetComponent<NonPlayerShip>())
                    if (auto* hull = dynamic_cast<DamageableFighterShipHull*>(npc->GetShipHull())) hull->SetXP(0);
            SpawnedFighters::DoIntroMovement(*ship, c_introDistance);
        }
        // Tested after the ship is made, so even an amount of 0 gives one place in the wave. For
        // five ships and 0.4, 1/5 is too little and 2/5 ends the loop at two. An entry without a
        // template counts as a place too.
        if (amount != 1.0f && static_cast<float>(j + 1) / static_cast<float>(n) >= amount) break;
    }
}

// Needs at least one preset, as it divides by their number; PerformAction returns earlier when
// there are none.
void FighterSpawner::Advance() {
    const int32_t presets = static_cast<int32_t>(m_orderedPresets.size());
    if (++m_spawnIndex < presets) return;
    // The double modulo brings any start index into range: with three presets 4 becomes 1 and -1
    // becomes 2. Without repeat the index stays on the last preset.
    if (m_repeat)
        m_spawnIndex = ((m_repeatFromIndex % presets) + presets) % presets;
    else
        m_spawnIndex = presets - 1;
}
