// A home-base phasmid paces: it walks to a free walk node, stands a moment (1.5 to 2.5 s) and
// walks on, now and then clicking to itself when a walk ends. It holds one node at a time.
#pragma once

#include "game/crew/idle/CharacterInstructionHomeBaseRoam.h"

class EnemyBoarderVoiceAudio;

class CharacterInstructionDoReravidIdle : public CharacterInstructionHomeBaseRoam {
public:
    CharacterInstructionDoReravidIdle(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                      NavMeshArea* navMeshArea, EnemyBoarderVoiceAudio* voiceAudio);

    InstructionBaseRunResult Run() override;

    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
};
