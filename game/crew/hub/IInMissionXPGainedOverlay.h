// The floating experience label a dying boarder sets up, as the crew sees it: the in-mission
// interface implements it on the pooled label, so the crew never includes the interface.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class IInMissionXPGainedOverlay : public engine::Component {
public:
    // Shows the amount over the point, local to the parent (the ship), and keeps it there.
    virtual void Setup(int xpAmt, const engine::Vector3& shipLocalPosition, engine::Transform* parent) = 0;
};
