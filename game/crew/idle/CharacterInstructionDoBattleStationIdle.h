// A home-base crew member's idle life: it strolls from walk node to walk node and now and then
// joins a nearby group, never twice in a row. Whatever node or slot it holds is given back when it
// moves on or is cancelled.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class BattleStationCrewIdleNavigation;
class NavMeshArea;

class CharacterInstructionDoBattleStationIdle : public CharacterInstructionBase {
public:
    CharacterInstructionDoBattleStationIdle(CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo,
                                            NavMeshArea* navMeshArea);

    bool CanCancel() override { return true; }
    void DoCancel() override { GiveBack(); }
    // Reached again each time the walks or the gathering it queued have finished; never finishes.
    InstructionBaseRunResult Run() override;

    engine::Handle<BattleStationCrewIdleNavigation> m_idleInfo;
    NavMeshArea* m_navMeshArea = nullptr;
    engine::Handle<BattleStationCongregationArea> m_congregatedArea;
    BattleStationCongregationArea::SlotInformation* m_congregatedSlot = nullptr;
    std::optional<engine::Vector3> m_currentIdleNavPoint;

private:
    // Answers whether a gathering slot was given back.
    bool GiveBack();
};
