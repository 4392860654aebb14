// A home-base phasmid paces: it walks to a free walk node, stands a moment (1.5 to 2.5 s) and
// walks on, now and then clicking to itself when a walk ends. It holds one node at a time.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/CharacterInstructionBase.h"

class BattleStationCrewIdleNavigation;
class EnemyBoarderVoiceAudio;
class NavMeshArea;

class CharacterInstructionDoReravidIdle : public CharacterInstructionBase {
public:
    CharacterInstructionDoReravidIdle(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                      NavMeshArea* navMeshArea, EnemyBoarderVoiceAudio* voiceAudio);

    bool CanCancel() override { return true; }
    void DoCancel() override { GiveBackNode(); }
    InstructionBaseRunResult Run() override;

    engine::Handle<BattleStationCrewIdleNavigation> m_idleInfo;
    NavMeshArea* m_navMeshArea = nullptr;
    float m_delayTime = 0.0f;
    std::optional<engine::Vector3> m_currentWalkNode;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
    // A walk was queued: the next run comes when it has ended.
    bool m_isPaused = false;

private:
    void GiveBackNode();
};
