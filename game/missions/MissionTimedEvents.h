// Plays the running mission's timed events: at each boarding's time a party of boarders comes
// aboard the player ship from its docking point. Time counts from the ship being in the scene;
// events are played in the order the mission lists them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "game/missions/MissionData.h"

class EnemyBoarderController;
class ShipSystems;

class MissionTimedEvents : public engine::Component {
public:
    static constexpr float c_boarderStartWait = 3.0f;

    void Update() override;
    // Brings each boarder of the event aboard the ship; answers the boarders that came. A docking
    // point the ship lacks is an error and brings nobody.
    static std::vector<EnemyBoarderController*> StartBoarding(ShipSystems& ship,
                                                              const MissionData::TimedBoarding& event);

    float GetMissionTime() const { return m_time; }
    size_t GetEventsDone() const { return m_done; }

private:
    static const MissionData* CurrentMission();
    float m_time = 0.0f;
    size_t m_done = 0;
};
