// An android boarder: a rifle android (Default), a bomber or a bomb bot. Outside the ship it flies
// to the engines by jetpack; aboard it runs its type's search. One drifting far from the ship for
// 45 s is removed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Handle.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/frame/core/ReusedInstruction.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class CharacterInstructionDoRifleAttack;
class EnemyAndroidBombBotAnimationTriggers;
class IEffectEngineExhaust;
class EnemyBoarderVoiceAudio;

class EnemyAndroidBoarderController : public EnemyBoarderController {
public:
    enum class AndroidBoarderType : int32_t { Default = 0, Bomber = 1, BombBot = 2 };
    static constexpr float c_timeFarBeforeRemoval = 45.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void QueueAttack(const InstructionBase* relatedTo) override;
    void HandleDeath(const DamageInformation* info) override;
    void DoBehaviourUpdate(float deltaTime) override;
    bool IsAndroidSpeech() const override { return true; }
    bool CanSurviveInSpace() const override { return true; }
    void ReserveInstructionMemory(int count) override;

    static float GetJetpackSpeed(bool isClose);
    // Launches the android from the ship that carried it.
    void JetpackToEngine(float startDelay);

    AndroidBoarderType m_type = AndroidBoarderType::Default;
    engine::Handle<engine::GameObject> m_jetpackParticleFxNode;
    engine::Handle<IEffectEngineExhaust> m_exhaustFx;
    // Sparks while an EMP holds the android.
    engine::Handle<engine::ParticleSystem> m_empParticles;
    engine::Handle<EnemyAndroidBombBotAnimationTriggers> m_bombBotAnimTriggers;
    float m_deathDestroyDelay = 5.0f;
    float m_deathFXDelay = 0.0f;
    PoolTemplate m_deathFX;
    float m_timeToDestroy = 0.0f;
    bool m_isDead = false;
    bool m_affectedByEmp = false;

private:
    bool m_loggedNoBombBotSite = false;
    ReusedInstruction<CharacterInstructionDoRifleAttack> m_rifleAttack;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<EnemyAndroidBoarderController::AndroidBoarderType> {
    static constexpr std::array<const char*, 3> names{"Default", "Bomber", "BombBot"};
};
