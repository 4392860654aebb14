/*
 * Keeps a number of fighters out by launching waves through the bay doors. TickFor decides when a
 * refill is due, and DoBigLaunch orders one from outside; both end in the Launch routine, which
 * opens the doors, releases the wave and closes them. m_isSpawning holds back further launches
 * while one runs, and m_blockSpawning stops new ones from starting. The handles in
 * m_currentFighters are the count that both limits are measured against.
 */
#include "game/missions/capital/MothershipFighterBayController.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/wings/FighterWing.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/SpawnedFighters.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(MothershipFighterBayController);

void MothershipFighterBayController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fighterSpawnPreset", m_fighterSpawnPreset);
    engine::Field(v, "m_fighterSpawnPresetBig", m_fighterSpawnPresetBig);
    engine::Field(v, "m_launchPositions", m_launchPositions);
    engine::Field(v, "m_minTimeBetweenLaunches", m_minTimeBetweenLaunches);
    engine::Field(v, "m_maxTimeBetweenLaunches", m_maxTimeBetweenLaunches);
    engine::Field(v, "m_maxFightersActive", m_maxFightersActive);
    engine::Field(v, "m_minFightersActive", m_minFightersActive);
    engine::Field(v, "m_doorsDelay", m_doorsDelay);
    engine::Field(v, "m_doorsAnimator", m_doorsAnimator);
    engine::Field(v, "m_hackNodeOptional", m_hackNodeOptional);
}

void MothershipFighterBayController::Start() {
    // A random start keeps several bays from launching in step.
    m_timeSinceSpawn = engine::SharedRandom::Range(-5.0f, 5.0f);
    if (HackableObject* node = m_hackNodeOptional.Get()) {
        node->OnObjectHacked.Subscribe(this, &MothershipFighterBayController::OnHacked);
        node->OnObjectUnhacked.Subscribe(this, &MothershipFighterBayController::OnUnhacked);
    }
}

void MothershipFighterBayController::OnDestroy() {
    if (HackableObject* node = m_hackNodeOptional.Get()) {
        node->OnObjectHacked.Unsubscribe(this, &MothershipFighterBayController::OnHacked);
        node->OnObjectUnhacked.Unsubscribe(this, &MothershipFighterBayController::OnUnhacked);
    }
}

void MothershipFighterBayController::Update() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

int MothershipFighterBayController::GetCurrentFighterCount() {
    // Fighters are not reported when lost; their empty handles are dropped here, so the list is
    // only up to date after this call.
    std::erase_if(m_currentFighters, [](const engine::Handle<engine::GameObject>& f) { return !f.Get(); });
    return static_cast<int>(m_currentFighters.size());
}

void MothershipFighterBayController::TickFor(float dt) {
    // The timer stands still during a launch and under a block, so neither counts as waiting time.
    if (m_isSpawning || m_blockSpawning) return;
    m_timeSinceSpawn += dt;
    if (!(m_timeSinceSpawn > m_minTimeBetweenLaunches)) return;
    const int n = GetCurrentFighterCount();
    if (n < m_minFightersActive) {
        // Starting below zero adds up to 5 s to the minimum: with a minimum of 1, the next launch
        // is due after 1 to 6 s.
        m_timeSinceSpawn = engine::SharedRandom::Range(-5.0f, 0.0f);
        // Once a big launch has been ordered, refills below the minimum draw the big preset too.
        StartRoutine(Launch(m_isBigLaunchActive));
    } else if (n < m_maxFightersActive && m_timeSinceSpawn > m_maxTimeBetweenLaunches) {
        // The top-up between the limits has to wait for the longer time and uses the regular
        // preset even after a big launch was ordered.
        m_timeSinceSpawn = engine::SharedRandom::Range(-5.0f, 0.0f);
        StartRoutine(Launch(false));
    }
}

void MothershipFighterBayController::DoBigLaunch() {
    m_isBigLaunchActive = true;
    StartRoutine(BigLaunchWhenFree());
}

// Waits frame by frame until a running launch has closed its doors. A block ends the wait as well;
// Launch then returns at once and the order is lost.
engine::Routine MothershipFighterBayController::BigLaunchWhenFree() {
    while (m_isSpawning && !m_blockSpawning) co_await engine::NextFrame();
    StartRoutine(Launch(true));
}

engine::Routine MothershipFighterBayController::Launch(bool big) {
    if (m_blockSpawning) co_return;
    // Set before the first wait, so an idle bay reads as spawning as soon as DoBigLaunch returns.
    m_isSpawning = true;
    SetDoorsOpen(true);
    co_await engine::WaitSeconds(m_doorsDelay);
    LaunchWave(big);
    co_await engine::WaitSeconds(m_doorsDelay);
    SetDoorsOpen(false);
    co_await engine::WaitSeconds(m_doorsDelay);
    // Cleared last, after three delays (1.5 s at 0.5 each), so the next launch cannot open the
    // doors while these are closing.
    m_isSpawning = false;
}

// Each fighter leaves from the launch position of its place in the wave; a wave longer than the
// positions, or than the room left under the limit, launches what fits.
void MothershipFighterBayController::LaunchWave(bool big) {
    FighterSpawnerPreset* preset = big ? m_fighterSpawnPresetBig : m_fighterSpawnPreset;
    const FighterSpawnerPreset::FighterSpawnerWave* wave = preset ? preset->GetRandomWave() : nullptr;
    // Without a preset or a wave nothing leaves, but Launch still opens and closes the doors.
    if (!wave) return;
    // One wing is shared by the whole wave; the next wave gets its own.
    auto wing = std::make_shared<FighterWing>();
    engine::GameObject* parent = SpawnedFighters::SpawningParent(true);
    const size_t n = std::min(wave->m_fightersToSpawn.size(), m_launchPositions.size());
    for (size_t j = 0; j < n; ++j) {
        // Counted afresh for each fighter: with three out and a limit of four, the first leaves
        // and the second stops the loop.
        if (GetCurrentFighterCount() >= m_maxFightersActive) break;
        const engine::Template* source = wave->m_fightersToSpawn[j];
        const engine::Transform* at = m_launchPositions[j].Get();
        // An empty place is skipped without moving the others up, so each fighter keeps its own
        // position.
        if (!source || !at) continue;
        engine::GameObject* fighter =
            SpawnedFighters::Create(*source, at->GetPosition(), at->GetRotation(), parent, wing);
        if (!fighter) continue;
        if (auto* playlist = fighter->GetComponent<NonPlayerShipStandardAIPlaylist>()) playlist->DoLaunch();
        m_currentFighters.emplace_back(fighter);
    }
}

void MothershipFighterBayController::SetDoorsOpen(bool open) {
    if (engine::Animator* doors = m_doorsAnimator.Get()) doors->SetBool(c_doorsOpenParameter, open);
}

// Adds one line for a missing preset or for each wave that is too long, and goes on to the end.
// Five fighters for three positions are reported, though LaunchWave would still send out three.
void MothershipFighterBayController::CheckContent(std::vector<std::string>& problems) const {
    const size_t positions = m_launchPositions.size();
    auto check = [&](const char* field, const FighterSpawnerPreset* preset) {
        if (!preset) {
            problems.push_back(std::string(field) + ": names no preset");
            return;
        }
        const auto& waves = preset->GetAllWaves();
        for (size_t i = 0; i < waves.size(); ++i)
            if (waves[i].m_fightersToSpawn.size() > positions)
                problems.push_back(std::string(field) + ": wave " + std::to_string(i) + " of preset \"" +
                                   preset->GetName() + "\" has " + std::to_string(waves[i].m_fightersToSpawn.size()) +
                                   " fighters for " + std::to_string(positions) + " launch positions");
    };
    check("m_fighterSpawnPreset", m_fighterSpawnPreset);
    check("m_fighterSpawnPresetBig", m_fighterSpawnPresetBig);
}
