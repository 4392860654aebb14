// A home-base extra that only ever sits: it takes a free seat at once and stays gathered there;
// orders cannot move it.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class BattleStationCrewIdleNavigation;
class NavMeshArea;

class CharacterInstructionDoBattleStationIdleSitOnly : public CharacterInstructionBase {
public:
    CharacterInstructionDoBattleStationIdleSitOnly(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                                   NavMeshArea* navMeshArea);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }

    engine::Handle<BattleStationCrewIdleNavigation> m_idleInfo;
    NavMeshArea* m_navMeshArea = nullptr;
    engine::Handle<BattleStationCongregationArea> m_congregatedArea;
    BattleStationCongregationArea::SlotInformation* m_congregatedSlot = nullptr;
};
