// One camera mode's view of the player ship: the controller keeps exactly one of them active.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class ShipCamera : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Takes over the placement of the camera it replaces (the orbits do; the base keeps its own).
    virtual void InheritPosition() {}
    virtual void OnPanInput(const engine::Vector2& motion) {}
    virtual void OnAccelerometerInput(const engine::Vector2& motion) {}

    int32_t m_zoomLevelValue = -1;  // the level the zoom display shows
    bool m_returnToEnabled = true;
};
