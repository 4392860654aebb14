// A phasmid's standing behaviour aboard: roams the rooms and strikes at the crew it sees or at the
// nearest system, its strikes growing longer as the fight goes on.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class EnemyBoarderVoiceAudio;
class OnBoardSystemTarget;
class ShipRoomArea;

class CharacterInstructionEnemyBoarderMixedAttackSearch : public CharacterInstructionBase {
public:
    enum class SearchStates { IdleTimer = 0, MoveToAnotherRoom = 1, DoingAttack = 2 };
    static constexpr int c_maxLethalBump = 5;

    CharacterInstructionEnemyBoarderMixedAttackSearch(CharacterAvatar* character, EnemyBoarderVoiceAudio* voice,
                                                      bool dangerousVariant, bool veryDangerousVariant,
                                                      float startWait);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // The nearest targetable system by straight distance (the first found wins a tie).
    static OnBoardSystemTarget* NearestSystem(const CharacterAvatar& character);

    SearchStates m_currentState = SearchStates::IdleTimer;
    float m_countdownTime = 2.0f;
    float m_startWait = 0.0f;
    std::vector<engine::Handle<ShipRoomArea>> m_exploredRooms;
    engine::Handle<ShipRoomArea> m_targetRoomArea;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
    int m_lethalBump = 0;
    float m_timeSinceDamageTaken = std::numeric_limits<float>::max();
    bool m_dangerousVariant = false;
    bool m_veryDangerousVariant = false;

private:
    void Decide(CharacterAvatar& avatar);
    CharacterMovementController::WalkPath m_walkPath;
};
