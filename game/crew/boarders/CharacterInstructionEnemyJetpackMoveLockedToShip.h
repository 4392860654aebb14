// A boarder's short straight jetpack burn away from the ship that carried it, after an optional
// delay, moving with the player ship.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"

namespace engine {
// Forward-declared because the declarations below use it through pointers and a handle, so the
// full type is not needed here.
class GameObject;
}

namespace JetpackSteering {
// Turns from current toward wanted at most degreesPerSecond x dt.
engine::Quaternion TurnTowards(const engine::Quaternion& current, const engine::Quaternion& wanted,
                               float degreesPerSecond, float deltaTime);
void ShowFlame(engine::GameObject* flame, bool show);
// The bomb bot's approach passes 1 in free flight and a value falling from 1 toward 0 as it lands.
void SetExhaust(IEffectEngineExhaust* exhaust, float amount);
}  // namespace JetpackSteering

class CharacterInstructionEnemyJetpackMoveLockedToShip : public CharacterInstructionBase {
public:
    static constexpr float c_jetpackSpeed = 10.0f;
    // Degrees per second. CharacterInstructionEnemyJetpackToShip also turns at this rate before
    // its climb, so a change here alters both instructions.
    static constexpr float c_rotateSpeed = 65.0f;

    CharacterInstructionEnemyJetpackMoveLockedToShip(CharacterAvatar* character, engine::Vector3 direction,
                                                     float duration, float startDelay, engine::GameObject* flame,
                                                     bool shouldUnlock);
    // The longer form adds a jetpack axis and an exhaust. EnemyAndroidBoarderController uses it
    // for the bomb bot, with up as the axis, forward as the direction and followJetpackDir set.
    // The exhaust may be left out.
    CharacterInstructionEnemyJetpackMoveLockedToShip(CharacterAvatar* character, engine::Vector3 jetpackDir,
                                                     engine::Vector3 direction, float duration, float startDelay,
                                                     engine::GameObject* flame, bool shouldUnlock,
                                                     bool followJetpackDir, IEffectEngineExhaust* exhaust = nullptr);

    bool CanCancel() override { return true; }
    // Cancelling and finishing share End, so cleanup belongs there and not in either of these two.
    void DoCancel() override { End(); }
    void DoFinish() override { End(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    float m_timeRunning = 0.0f;
    bool m_didStartMoving = false;
    engine::Vector3 m_direction;
    float m_duration = 0.0f;
    float m_startDelay = 0.0f;
    // Both burns queued by EnemyAndroidBoarderController::JetpackToEngine pass false here, with an
    // approach instruction queued right behind them.
    bool m_shouldUnlock = false;
    engine::Handle<engine::GameObject> m_jetpackParticleFxNode;
    bool m_followJetpackDir = false;
    engine::Vector3 m_jetpackDir;
    engine::Handle<IEffectEngineExhaust> m_exhaustEffect;

private:
    void End();
};
