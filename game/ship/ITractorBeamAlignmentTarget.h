// Something the ship's navigation lines the tractor beam up with: a grabbable object or a deposit.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TractorBeam;
namespace engine {
class Component;
}

class ITractorBeamAlignmentTarget : public engine::Component {
public:
    // Any avoidance collider in space, or nullptr.
    virtual engine::Component* GetSoftCollider() const = 0;
    virtual void SetAligned(bool isAligned, TractorBeam* tb) = 0;
    virtual bool IsEngaged() const = 0;

    // The language key of the display name.
    std::string m_objectName;
};
