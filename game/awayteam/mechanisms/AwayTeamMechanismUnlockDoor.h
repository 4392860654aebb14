// Unlocks an away-team door on an on signal and locks it on an off (flipped: the reverse); either
// half may be left out.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamOpenableDoor;

class AwayTeamMechanismUnlockDoor : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(m_flipLockLogic); }
    void DoSwitchOff() override { Set(!m_flipLockLogic); }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool IsFlipped() const { return m_flipLockLogic; }
    bool CanLock() const { return !m_unlockOnly; }
    bool CanUnlock() const { return !m_lockOnly; }

    engine::Handle<AwayTeamOpenableDoor> m_door;
    bool m_flipLockLogic = false;
    bool m_lockOnly = false;
    bool m_unlockOnly = false;

private:
    void Set(bool locked);
};
