// Sets one animator bool while switched on and its negation while off.
#pragma once

#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace engine {
class Animator;
}

class AwayTeamMechanismSetAnimatorBool : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(m_setBoolTrue); }
    void DoSwitchOff() override { Set(!m_setBoolTrue); }

    engine::Handle<engine::Animator> m_animator;
    std::string m_boolName;
    bool m_setBoolTrue = false;

private:
    void Set(bool value);
};
