// The rifle and bomber androids' approach: fly to the ship, then to the offset point of a free
// engine boarding point (reserved for the whole approach), then a ten-second bobbing climb onto
// the ship's walkable area.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/ship/doors/EngineBoardingConfig.h"

namespace engine {
class GameObject;
}

class CharacterInstructionEnemyJetpackToShip : public CharacterInstructionBase {
public:
    enum class State { Waiting = 0, NavigatingToShip = 1, NavigatingToEngineOffset = 2, NavigatingToEngine = 3 };
    static constexpr float c_boardingTime = 10.0f;
    static constexpr float c_numberOfOscillations = 4.0f;
    static constexpr float c_bobHeight = 2.5f;

    CharacterInstructionEnemyJetpackToShip(CharacterAvatar* character, float startDelay, engine::GameObject* flame);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override;
    void DoCancel() override;
    void OnRunnerDisabled() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // The climb's lift above the straight line at a progress, for a climb of length h; none for a
    // climb of no length.
    static float GetBob(float h, float progress);

    float m_startDelay = 0.0f;
    float m_progress = 0.0f;
    EngineBoardingConfig::EngineConfig* m_boardingConfig = nullptr;
    engine::Vector3 m_targetNavMeshPositionStart;
    engine::Vector3 m_targetNavMeshPositionEnd;
    engine::Quaternion m_rotationStart;
    engine::Quaternion m_rotationEnd;
    engine::Handle<engine::GameObject> m_jetpackParticleFxNode;
    State m_currentState = State::Waiting;

private:
    void Release();
    // The boarding point is kept by the ship's config; the instruction only remembers which.
    engine::Handle<EngineBoardingConfig> m_config;
};
