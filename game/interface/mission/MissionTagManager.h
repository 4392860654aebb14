// What the interface asks of the mission's tag manager (mission control implements it; reached
// through MissionInputState::GetTagManager).
#pragma once

class MissionTagManager {
public:
    virtual ~MissionTagManager() = default;

    // Makes the fully tagged item nearest the screen centre the priority target; nothing when
    // none qualifies.
    virtual void TriggerManualPriorityTarget() = 0;
};
