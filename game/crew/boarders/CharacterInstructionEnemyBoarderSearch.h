// A boarder roams the rooms until it sees someone or its time runs out, then fights: the crew it
// saw, else a system of its own choosing.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/boarders/EnemyBoarderRoomRoaming.h"

class EnemyBoarderVoiceAudio;
class ShipRoomArea;

class CharacterInstructionEnemyBoarderSearch : public CharacterInstructionBase {
public:
    enum class SearchStates { IdleTimer = 0, MoveWithinRoom = 1, MoveToAnotherRoom = 2 };

    CharacterInstructionEnemyBoarderSearch(CharacterAvatar* character, float searchTime, EnemyBoarderVoiceAudio* voice);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    SearchStates m_currentState = SearchStates::IdleTimer;
    float m_countdownTime = 2.0f;
    EnemyBoarderRoomRoaming::Explored m_exploredRooms;
    engine::Handle<ShipRoomArea> m_targetRoomArea;
    float m_totalSearchTime = 0.0f;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;

private:
    CharacterMovementController::WalkPath m_walkPath;
};
