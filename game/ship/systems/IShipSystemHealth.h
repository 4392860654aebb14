// The common base of a ship system's health that boarders, bombs and other code hold when they
// attack or destroy a system, whatever its health model.
#pragma once

#include "engine/core/Component.h"

class IShipSystemHealth : public engine::Component {
public:
    void SetDisabled(bool disabled) { m_isDisabled = disabled; }
    bool IsDisabled() const { return m_isDisabled; }

    // Whether attackers may still target the system.
    virtual bool IsTargetable() const = 0;
    // Destroy at once, whatever the damage.
    virtual void ForceDestroy() = 0;

    bool m_isDisabled = false;
};
