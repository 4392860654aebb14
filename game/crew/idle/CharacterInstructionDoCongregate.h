// A character gathered at a home-base spot: it sits or stands there, talks when its turn comes and
// listens otherwise, and, when the gathering has gone on long enough and it may leave, goes on
// its way (getting up from a table first).
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionDoCongregate : public CharacterInstructionBase {
public:
    CharacterInstructionDoCongregate(CharacterAvatar* characterAvatar, BattleStationCongregationArea* area,
                                     BattleStationCongregationArea::SlotInformation* slot, bool shouldEverLeave);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { Leave(); }
    void DoCancel() override { Leave(); }
    InstructionBaseRunResult Run() override;

    bool HasLeft() const { return m_hasLeft; }

    engine::Handle<BattleStationCongregationArea> m_area;
    float m_chattingTimer = 0.0f;
    bool m_shouldEverLeave = false;
    BattleStationCongregationArea::SlotInformation* m_slot = nullptr;
    bool m_hasLeft = false;

private:
    void Leave();
    bool m_counted = false;
};
