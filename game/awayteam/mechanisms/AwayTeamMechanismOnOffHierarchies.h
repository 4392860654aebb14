// Swaps two looks of a level part: on shows the "on" hierarchy and hides the "off" one, off the
// reverse.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace engine {
class GameObject;
}

class AwayTeamMechanismOnOffHierarchies : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(true); }
    void DoSwitchOff() override { Set(false); }

    engine::Handle<engine::GameObject> m_hierarchyOn;
    engine::Handle<engine::GameObject> m_hierarchyOff;

private:
    void Set(bool on);
};
