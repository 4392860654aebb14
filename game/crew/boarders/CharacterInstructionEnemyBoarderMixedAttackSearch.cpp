/*
 * Alternates roaming between rooms with short, counted attacks on crew or ship systems. Run keeps
 * the room choice, the damage clock and a countdown up to date; when the countdown falls below
 * zero in the moving state, Decide queues one attack as a sub-action and sets the next roaming
 * time. The same countdown also ends the opening idle period. The attack length rises with
 * m_lethalBump, which is carried from one decision to the next.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderMixedAttackSearch.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/boarders/EnemyBoarderRoomRoaming.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"

// The dangerous variant starts at the cap of the attack bonus, so its attacks are long from the
// first decision instead of growing.
CharacterInstructionEnemyBoarderMixedAttackSearch::CharacterInstructionEnemyBoarderMixedAttackSearch(
    CharacterAvatar* character, EnemyBoarderVoiceAudio* voice, bool dangerousVariant, bool veryDangerousVariant,
    float startWait)
    : CharacterInstructionBase(character),
      m_startWait(startWait),
      m_voiceAudio(voice),
      m_lethalBump(dangerousVariant ? c_maxLethalBump : 0),
      m_dangerousVariant(dangerousVariant),
      m_veryDangerousVariant(veryDangerousVariant) {}

void CharacterInstructionEnemyBoarderMixedAttackSearch::DoBegin() {
    // The maximum float stands for no damage taken yet, which keeps the recent-damage test in
    // Decide false at the start.
    m_timeSinceDamageTaken = std::numeric_limits<float>::max();
    if (CharacterAvatar* avatar = GetAvatar())
        if (OnBoardTargetFinder* finder = avatar->GetTargetFinder()) finder->SetIgnoreSeated(false);
}

OnBoardSystemTarget* CharacterInstructionEnemyBoarderMixedAttackSearch::NearestSystem(
    const CharacterAvatar& character) {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return nullptr;
    const engine::Vector3 position = character.GetGameObject().GetTransform().GetPosition();
    OnBoardSystemTarget* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& handle : manager->GetPlayerShipSystemTarget()) {
        OnBoardSystemTarget* t = handle.Get();
        if (!t || !t->IsTargetable()) continue;
        const float d = (t->GetGameObject().GetTransform().GetPosition() - position).Magnitude();
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderMixedAttackSearch::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderMixedAttackSearch::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController* movement = avatar->GetMovementController();
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    ShipRoomArea* current = movement ? movement->GetRoomArea() : nullptr;

    // Reaching the chosen room zeroes the countdown. The subtraction below then takes it under
    // zero, so in the moving state arrival leads to a decision in the same Run.
    if (current && m_targetRoomArea == current) {
        m_countdownTime = 0.0f;
        m_targetRoomArea = nullptr;
    }
    if (!m_targetRoomArea) m_targetRoomArea = EnemyBoarderRoomRoaming::ChooseRoom(m_exploredRooms);
    EnemyBoarderRoomRoaming::MarkExplored(m_exploredRooms, current);

    m_countdownTime -= deltaTime;
    // The clock advances before the damage check, so a hit in this frame reads as zero when Decide
    // looks at it. The no-damage marker is left untouched.
    if (m_timeSinceDamageTaken < std::numeric_limits<float>::max()) m_timeSinceDamageTaken += deltaTime;
    if (const CharacterHealthState* health = avatar->GetHealthState(); health && health->WasDamagedThisFrame())
        m_timeSinceDamageTaken = 0.0f;

    // While the start wait lasts no state is processed, but the countdown above keeps falling, so
    // a long wait can use up the idle time as well.
    if (m_startWait > 0.0f) {
        m_startWait -= deltaTime;
    } else if (m_currentState == SearchStates::IdleTimer) {
        const bool sees = finder && finder->GetCurrentTarget();
        if (m_countdownTime < 0.0f) {
            // With someone already in sight the countdown becomes zero, and the next Run with a
            // positive time step decides at once. Otherwise the value is the time spent walking
            // first, shorter for the dangerous variant.
            m_countdownTime = sees ? 0.0f
                                   : (m_dangerousVariant ? engine::SharedRandom::Range(0.5f, 2.0f)
                                                         : engine::SharedRandom::Range(1.5f, 4.0f));
            m_targetRoomArea = nullptr;
            m_currentState = SearchStates::MoveToAnotherRoom;
        }
    } else if (m_currentState == SearchStates::MoveToAnotherRoom) {
        // The state stays as it is after a decision; the countdown set by Decide gives the next
        // stretch of roaming.
        if (m_countdownTime < 0.0f) {
            Decide(*avatar);
        } else if (ShipRoomArea* room = m_targetRoomArea.Get(); room && movement) {
            movement->WalkTowardsWithThresholdIsFinished(
                &movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(room->GetRoomPosition()), m_walkPath),
                0.2f, this, false);
        }
    }
    if (finder) finder->UpdateTarget(deltaTime);
    return InstructionBaseRunResult::IsStillRunning;
}

// Picks crew or system by distance, variant and chance. With nobody in sight it goes for a system.
void CharacterInstructionEnemyBoarderMixedAttackSearch::Decide(CharacterAvatar& avatar) {
    OnBoardTargetFinder* finder = avatar.GetTargetFinder();
    OnBoardTarget* seen = finder ? finder->GetCurrentTarget() : nullptr;
    OnBoardSystemTarget* system = NearestSystem(avatar);
    bool attackCrew = false;
    if (seen) {
        const engine::Vector3 position = avatar.GetGameObject().GetTransform().GetPosition();
        const float toCrew = (seen->GetGameObject().GetTransform().GetPosition() - position).Magnitude();
        const float toSystem =
            system ? (system->GetGameObject().GetTransform().GetPosition() - position).Magnitude() : 0.0f;
        // Crew are certain to be chosen when the system is at least half as far again. With crew
        // at 4, a system at 6 gives crew, while one at 5 leaves it to the rules below.
        if (!system || toSystem >= 1.5f * toCrew) {
            attackCrew = true;
        } else if (!m_veryDangerousVariant) {
            // A hit within the last 5 seconds turns the ordinary variant on the crew without a
            // draw; the dangerous one ignores the damage clock.
            attackCrew =
                (!m_dangerousVariant && m_timeSinceDamageTaken < 5.0f) || engine::SharedRandom::Range(0, 2) == 1;
        } else {
            attackCrew = engine::SharedRandom::Range(0, 4) == 0;
        }
    }
    InstructionRunner* runner = avatar.GetInstructionRunner();
    if (runner) {
        if (attackCrew) {
            // The lower bound is at least 1 because a limit of 0 would mean no limit. The bounds
            // are 1 and 3 at bonus 0, and 6 and 8 at the cap of 5.
            runner->QueueSubAction(MakeInstruction<CharacterInstructionEnemyBoarderAttackTarget>(
                                       &avatar, engine::SharedRandom::Range(m_lethalBump + 1, m_lethalBump + 3)),
                                   this);
            m_countdownTime = engine::SharedRandom::Range(1.5f, 6.0f);
        } else {
            // The system can be null here when none is targetable, in which case the queued
            // instruction picks its own target.
            runner->QueueSubAction(
                MakeInstruction<CharacterInstructionEnemyBoarderAttackSystem>(
                    &avatar, engine::SharedRandom::Range(m_lethalBump + 1, m_lethalBump + 4), system),
                this);
            m_countdownTime =
                m_dangerousVariant ? engine::SharedRandom::Range(0.5f, 3.0f) : engine::SharedRandom::Range(1.5f, 6.0f);
        }
    }
    m_targetRoomArea = nullptr;
    // The bonus rises by one per decision, whichever kind of attack was queued, and stops at the
    // cap.
    m_lethalBump = std::min(m_lethalBump + 1, c_maxLethalBump);
}
