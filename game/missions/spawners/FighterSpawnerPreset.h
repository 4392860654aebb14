// Weighted fighter waves every fighter spawner draws from. A wave may be held back while certain
// enemies are about (a drone carrier, a mothership, too many hackers, dockers or boarders), so a
// fight does not pile one pressure on another.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/util/RandomWeighting.h"

namespace engine {
class Template;
}

class FighterSpawnerPreset : public engine::Asset {
public:
    class FighterSpawnerWave : public RandomWeighting::IRandomWeighting {
    public:
        void VisitFields(engine::FieldVisitor& v);
        bool IsValid(int numDrones, int numMotherships, int numHackers, int numDockers, int numBoarders) const;
        void SetValidity(int numDrones, int numMotherships, int numHackers, int numDockers, int numBoarders) {
            m_isValid = IsValid(numDrones, numMotherships, numHackers, numDockers, numBoarders);
        }
        float GetRandomWeighting() const override { return m_isValid ? m_weight : 0.0f; }

        std::vector<engine::Template*> m_fightersToSpawn;
        float m_weight = 1.0f;
        bool m_blockIfDroneCarrierExists = false;
        bool m_blockIfMothershipExists = false;
        bool m_blockIfHackerCount = false;
        int32_t m_blockIfHackerCountOver = 0;
        bool m_blockIfDockerCount = false;
        int32_t m_blockIfDockerCountOver = 0;
        bool m_blockIfBoarderCount = false;
        int32_t m_blockIfBoarderCountOver = 0;
        bool m_isValid = true;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // The wave to spawn now, drawn by weight among those not blocked (the first when all are);
    // none for a preset without waves.
    const FighterSpawnerWave* GetRandomWave();
    const std::vector<FighterSpawnerWave>& GetAllWaves() const { return m_waveSelections; }

    // "field: problem" lines for design data that would spawn nothing.
    void CheckContent(std::vector<std::string>& problems) const;

    std::vector<FighterSpawnerWave> m_waveSelections;
};
