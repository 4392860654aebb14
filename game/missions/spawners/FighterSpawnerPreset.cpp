/*
 * Chooses which wave a spawner gets, by weight and by which enemies are about. Each draw counts
 * the enemies afresh, stores on every wave whether it may come now, and then lets the weighted
 * draw read that through the wave's weight. Blocking therefore works by setting a weight to 0, not
 * by taking waves out of the list. The content check reports design data that would leave spawners
 * with nothing to create.
 */
#include "game/missions/spawners/FighterSpawnerPreset.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

VX_REGISTER_ASSET(FighterSpawnerPreset);

// m_isValid is left out because it is worked out again at each draw.
void FighterSpawnerPreset::FighterSpawnerWave::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fightersToSpawn", m_fightersToSpawn);
    engine::Field(v, "m_weight", m_weight);
    engine::Field(v, "m_blockIfDroneCarrierExists", m_blockIfDroneCarrierExists);
    engine::Field(v, "m_blockIfMothershipExists", m_blockIfMothershipExists);
    engine::Field(v, "m_blockIfHackerCount", m_blockIfHackerCount);
    engine::Field(v, "m_blockIfHackerCountOver", m_blockIfHackerCountOver);
    engine::Field(v, "m_blockIfDockerCount", m_blockIfDockerCount);
    engine::Field(v, "m_blockIfDockerCountOver", m_blockIfDockerCountOver);
    engine::Field(v, "m_blockIfBoarderCount", m_blockIfBoarderCount);
    engine::Field(v, "m_blockIfBoarderCountOver", m_blockIfBoarderCountOver);
}

bool FighterSpawnerPreset::FighterSpawnerWave::IsValid(int numDrones, int numMotherships, int numHackers,
                                                       int numDockers, int numBoarders) const {
    // The first two blocks react to a single enemy, while the count blocks react only above their
    // limit: with a limit of 2, two hackers pass and three block. At the default limit of 0 one is
    // enough.
    if (numDrones > 0 && m_blockIfDroneCarrierExists) return false;
    if (numMotherships > 0 && m_blockIfMothershipExists) return false;
    if (m_blockIfHackerCount && numHackers > m_blockIfHackerCountOver) return false;
    if (m_blockIfDockerCount && numDockers > m_blockIfDockerCountOver) return false;
    if (m_blockIfBoarderCount && numBoarders > m_blockIfBoarderCountOver) return false;
    return true;
}

void FighterSpawnerPreset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_waveSelections", m_waveSelections);
}

const FighterSpawnerPreset::FighterSpawnerWave* FighterSpawnerPreset::GetRandomWave() {
    if (m_waveSelections.empty()) return nullptr;
    using Kind = TargetManager::CountableShipTypeRegister;
    // A manager that does not exist leaves its counts at 0, as if none of those enemies were
    // about.
    int drones = 0, motherships = 0, hackers = 0, dockers = 0, boarders = 0;
    if (const TargetManager* targets = TargetManager::Instance()) {
        drones = targets->GetNumOfCountableType(Kind::DroneCarrier);
        motherships = targets->GetNumOfCountableType(Kind::Mothership);
        hackers = targets->GetNumOfCountableType(Kind::Hacker);
        dockers = targets->GetNumOfCountableType(Kind::Docker);
    }
    if (const OnBoardTargetManager* onBoard = OnBoardTargetManager::Instance())
        boarders = static_cast<int>(onBoard->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam).size());
    // Must run before the draw, since GetRandomWeighting reads only the stored flag and would
    // otherwise go by the enemies of an earlier draw.
    for (FighterSpawnerWave& wave : m_waveSelections) wave.SetValidity(drones, motherships, hackers, dockers, boarders);
    // The result points into m_waveSelections, so it must not be kept across a change to that
    // list. It may be a wave without fighters, which callers have to expect.
    return &RandomWeighting::GetRandomFromSet(m_waveSelections);
}

void FighterSpawnerPreset::CheckContent(std::vector<std::string>& problems) const {
    if (m_waveSelections.empty()) problems.push_back("m_waveSelections: no wave");
    for (size_t i = 0; i < m_waveSelections.size(); ++i) {
        const auto& wave = m_waveSelections[i];
        const std::string field = "m_waveSelections[" + std::to_string(i) + "].";
        if (wave.m_fightersToSpawn.empty()) problems.push_back(field + "m_fightersToSpawn: no fighter");
        for (size_t j = 0; j < wave.m_fightersToSpawn.size(); ++j)
            if (!wave.m_fightersToSpawn[j])
                problems.push_back(field + "m_fightersToSpawn[" + std::to_string(j) + "]: names no template");
        // Written as a negated comparison so that a weight that is not a number is reported too; 0
        // is accepted.
        if (!(wave.m_weight >= 0.0f)) problems.push_back(field + "m_weight: below 0");
    }
}
