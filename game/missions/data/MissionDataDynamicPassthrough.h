// Hands the generated mission to the objects of its objective and balance templates that need it
// (a champion spawner reads its champion and target area, a passenger spawner its missing crew
// member): the mission's start-up gives it to every passthrough under the mission's objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MissionDataDynamic;

class MissionDataDynamicPassthrough : public engine::Component {
public:
    void SetExtraInfo(MissionDataDynamic* mission) { m_missionDataDynamic = mission; }
    // Nothing before the start-up ran, or once the mission is gone.
    MissionDataDynamic* GetMissionData() const { return m_missionDataDynamic.Get(); }

private:
    engine::Handle<MissionDataDynamic> m_missionDataDynamic;
};
