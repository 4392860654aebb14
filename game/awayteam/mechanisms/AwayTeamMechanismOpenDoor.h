// Holds counted open requests on an away-team door while switched on (flipped: while switched
// off), and may lock the door while it holds none. Steps are not clamped: a close before any
// open withdraws a request it never placed.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamOpenableDoor;

class AwayTeamMechanismOpenDoor : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void DoSwitchOn() override;
    void DoSwitchOff() override;
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool HasFlipLockLogic() const { return m_flipLockLogic; }
    bool WillSetLocked() const { return m_alsoSetLockedOrUnlocked; }
    bool IsSwitchOnOnly() const { return m_switchOnOnly; }
    int GetNumOpenRequests() const { return m_numOpenRequests; }

    engine::Handle<AwayTeamOpenableDoor> m_door;
    bool m_flipLockLogic = false;
    bool m_alsoSetLockedOrUnlocked = false;
    bool m_switchOnOnly = false;

private:
    void OpenStep();
    void CloseStep();

    int m_numOpenRequests = 0;
};
