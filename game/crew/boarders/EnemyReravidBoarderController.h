// A phasmid boarder: roams the ship striking at crew and systems. Blown out of the ship it dies at
// once and bursts.
#pragma once

#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/frame/pools/PoolTemplate.h"

class EnemyReravidBoarderController : public EnemyBoarderController {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void QueueAttack(const InstructionBase* relatedTo) override;
    void HandleDeath(const DamageInformation* info) override;
    void DoBehaviourUpdate(float deltaTime) override;
    bool IsAndroidSpeech() const override { return false; }
    void ReserveInstructionMemory(int count) override;

    bool m_dangerousVariant = false;
    bool m_veryDangerousVariant = false;
    PoolTemplate m_explodeEffectObject;
    bool m_hasGravityBoots = false;
};
