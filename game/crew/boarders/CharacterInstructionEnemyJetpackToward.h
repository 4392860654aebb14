// The bomb bot's approach: fly toward the ship body-first, then land feet-first at a free engine
// boarding point. Drifting back out of reach frees the point and starts the approach again.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/ship/doors/EngineBoardingConfig.h"

namespace engine {
class GameObject;
}

class CharacterInstructionEnemyJetpackToward : public CharacterInstructionBase {
public:
    static constexpr float c_rotateSpeed = 90.0f;
    static constexpr float c_landingRotateSpeed = 225.0f;

    CharacterInstructionEnemyJetpackToward(CharacterAvatar* character, engine::GameObject* flame,
                                           IEffectEngineExhaust* exhaust, engine::Vector3 jetpackDir);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override;
    void DoCancel() override;
    void OnRunnerDisabled() override { Release(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    EngineBoardingConfig::EngineConfig* m_boardingConfig = nullptr;
    engine::Handle<engine::GameObject> m_jetpackParticleFxNode;
    engine::Handle<IEffectEngineExhaust> m_exhaustEffect;
    engine::Vector3 m_jetpackDir;
    bool m_landing = false;
    float m_timeClose = 0.0f;

private:
    void Release();
    engine::Vector3 ComputeTarget(EngineBoardingConfig& config);
    engine::Handle<EngineBoardingConfig> m_config;
};
