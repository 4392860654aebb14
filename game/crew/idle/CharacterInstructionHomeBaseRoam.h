// What the home-base roamers (the dog, the phasmid) share: the base's idle navigation, one walk
// node held at a time and given back before the next is taken or when the roaming is cancelled,
// and the pause before moving on.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class BattleStationCrewIdleNavigation;
class NavMeshArea;

class CharacterInstructionHomeBaseRoam : public CharacterInstructionBase {
public:
    CharacterInstructionHomeBaseRoam(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                     NavMeshArea* navMeshArea);

    bool CanCancel() override { return true; }
    void DoCancel() override { GiveBackNode(); }

    engine::Handle<BattleStationCrewIdleNavigation> m_idleInfo;
    NavMeshArea* m_navMeshArea = nullptr;
    float m_delayTime = 0.0f;
    std::optional<engine::Vector3> m_currentWalkNode;
    bool m_isPaused = false;

protected:
    void GiveBackNode();
    // Gives back the held node and takes a free one; false, holding none, when all are taken.
    bool TakeNextNode();
};
