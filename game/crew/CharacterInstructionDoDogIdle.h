// The home-base dog roams: after an occasional pause it trots to a free walk node, sniffing about
// on arrival now and then. It holds one node at a time.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/CharacterInstructionBase.h"

class BattleStationCrewIdleNavigation;
class NavMeshArea;

class CharacterInstructionDoDogIdle : public CharacterInstructionBase {
public:
    CharacterInstructionDoDogIdle(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                  NavMeshArea* navMeshArea);

    bool CanCancel() override { return true; }
    void DoCancel() override { GiveBackNode(); }
    InstructionBaseRunResult Run() override;

    engine::Handle<BattleStationCrewIdleNavigation> m_idleInfo;
    NavMeshArea* m_navMeshArea = nullptr;
    float m_delayTime = 0.0f;
    std::optional<engine::Vector3> m_currentWalkNode;
    bool m_isPaused = false;

private:
    void GiveBackNode();
};
