// What shooters and beams drive of a beam's look: set it up between two world points with a
// thickness, hide it, and animate it by an amount (nothing by default). Weapons hold this base so
// any display (plain or lightning) can stand behind them.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class IBeamDisplay : public engine::Component {
public:
    virtual void SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) = 0;
    virtual void Hide() = 0;
    virtual void UpdateAnimation(float amt) { (void)amt; }
};
