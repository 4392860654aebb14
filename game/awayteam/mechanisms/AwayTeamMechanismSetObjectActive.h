// Shows a part of the level while switched on and hides it while off.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace engine {
class GameObject;
}

class AwayTeamMechanismSetObjectActive : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(true); }
    void DoSwitchOff() override { Set(false); }

    engine::Handle<engine::GameObject> m_hierarchy;

private:
    void Set(bool active);
};
