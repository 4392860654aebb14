// A mission's data: what one mission is made of. Missions are compared by identity (the very same
// data object), never by content.
#pragma once

#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

namespace engine {
class Template;
}

class MissionData : public MissionDataBase {
public:
    // A party of boarders that comes aboard from a docked ship at a set time of the mission.
    struct TimedBoarding {
        // Seconds of mission time after the ship is aboard the scene.
        float m_time = 0.0f;
        std::vector<engine::Template*> m_boarders;
        // Paths under the player ship: the docking point off the walkable floor, and the floor
        // point the boarders step onto.
        std::string m_startNode = "BoarderDock/Start";
        std::string m_endNode = "BoarderDock/End";
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<TimedBoarding> m_timedBoardings;
};
