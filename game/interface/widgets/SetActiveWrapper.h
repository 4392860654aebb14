// A cached activation switch on the object it switches: markers and panels show and hide parts
// through it, and the engine is asked only when the state changes (always on the first set).
#pragma once

#include "engine/core/Component.h"

class SetActiveWrapper : public engine::Component {
public:
    void SetActiveFast(bool active);
    // Takes the object's own active flag as the state already set, then applies initialState, so
    // the engine is asked only when the flag differs.
    void Init(bool initialState);

    // The state last set (false before any).
    bool IsActive() const { return m_active; }
    bool HasEverBeenSet() const { return m_everSet; }

private:
    bool m_active = false;
    bool m_everSet = false;
};
