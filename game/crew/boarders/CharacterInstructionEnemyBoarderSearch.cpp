/*
 * Roams in short bursts of walking and idling until the target finder holds someone or the search
 * time is used up. Run ends with the finder's update and the test for being done, and DoFinish
 * reads the same finder to queue the fight that follows. The countdown is shared by both states,
 * and the list of explored rooms feeds the choice of the next one.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderSearch.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"

CharacterInstructionEnemyBoarderSearch::CharacterInstructionEnemyBoarderSearch(CharacterAvatar* character,
                                                                               float searchTime,
                                                                               EnemyBoarderVoiceAudio* voice)
    : CharacterInstructionBase(character), m_totalSearchTime(searchTime), m_voiceAudio(voice) {}

// Whether seated crew are ignored is drawn once at the start and holds for this search unless
// something else sets it on the finder.
void CharacterInstructionEnemyBoarderSearch::DoBegin() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (OnBoardTargetFinder* finder = avatar->GetTargetFinder())
            finder->SetIgnoreSeated(engine::SharedRandom::Value() < 0.5f);
}

// The zero passed in both cases means no attack limit, so the fight is not cut short by a count.
// The null target leaves the choice of system to the attack instruction.
void CharacterInstructionEnemyBoarderSearch::DoFinish() {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return;
    const OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (finder && finder->GetCurrentTarget())
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyBoarderAttackTarget>(avatar, 0), true);
    else
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyBoarderAttackSystem>(avatar, 0, nullptr), true);
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderSearch::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderSearch::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController* movement = avatar->GetMovementController();
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    ShipRoomArea* current = movement ? movement->GetRoomArea() : nullptr;
    // A new room is chosen on arrival as well as when none is set, so reaching one does not stop
    // the walk; the countdown does.
    if (!m_targetRoomArea || m_targetRoomArea == current)
        m_targetRoomArea = EnemyBoarderRoomRoaming::ChooseRoom(m_exploredRooms);
    EnemyBoarderRoomRoaming::MarkExplored(m_exploredRooms, current);
    m_totalSearchTime -= deltaTime;
    m_countdownTime -= deltaTime;

    if (m_currentState == SearchStates::MoveToAnotherRoom) {
        if (ShipRoomArea* room = m_targetRoomArea.Get(); room && movement)
            movement->WalkTowardsWithThresholdIsFinished(
                &movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(room->GetRoomPosition()), m_walkPath),
                0.2f, this, false);
        if (m_countdownTime < 0.0f) {
            // The walk gives way to an idle pause of 1.5 to 1.75 seconds, which the voice line
            // marks if the audio object still exists.
            m_countdownTime = engine::SharedRandom::Range(1.5f, 1.75f);
            m_currentState = SearchStates::IdleTimer;
            if (EnemyBoarderVoiceAudio* voice = m_voiceAudio.Get()) voice->DoIdleAudio();
        }
    } else if (m_countdownTime < 0.0f) {
        m_countdownTime = engine::SharedRandom::Range(0.5f, 1.25f);
        // Clearing the room makes the next Run choose afresh, so a burst of walking may head
        // somewhere other than the last one did.
        m_targetRoomArea = nullptr;
        m_currentState = SearchStates::MoveToAnotherRoom;
    }
    // The finder is updated before the test, so a target found in this frame ends the search at
    // once, even with time left.
    if (finder) finder->UpdateTarget(deltaTime);
    const bool done = (finder && finder->GetCurrentTarget()) || m_totalSearchTime < 0.0f;
    return done ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
