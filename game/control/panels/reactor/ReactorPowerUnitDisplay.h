// One pip of a reactor display: a power unit shown full (plain, boost or overdrive look), empty,
// locked or knocked out. The sprite changes only when the state does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

class ReactorPowerUnitDisplay : public engine::Component {
public:
    enum class State : int32_t {
        Unset = 0,
        Deactivated = 1,
        DeactivatedRed = 2,
        Empty = 3,
        Full = 4,
        FullBoost = 5,
        FullOverdrive = 6,
        Locked = 7,
    };

    void VisitFields(engine::FieldVisitor& v) override;

    void SetEmpty();
    void SetLocked();
    void SetFull(bool boost, bool overdrive);
    void SetDeactivated(bool redDamage);
    State GetState() const { return m_currentState; }

    engine::Handle<engine::Sprite> m_sprite;
    std::string m_spriteFull;
    std::string m_spriteFullBoost;
    std::string m_spriteFullOverdrive;
    std::string m_spriteEmpty;
    std::string m_spriteForDeactivated01;
    std::string m_spriteForDeactivated02;
    std::string m_spriteLocked;
    State m_currentState = State::Unset;

private:
    void Show(State state, const std::string& spriteName);
};
