// Something the ship's navigation lines the tractor beam up with: a grabbable object or a deposit.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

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

    // The display name the tractor-beam panel shows: the text of the key, looked up once.
    ProcessedStringPtr GetObjectName();
    // A mission may rename it (a generated passenger's pod, a named wreck).
    void SetObjectName(ProcessedStringPtr name) { m_cachedName = std::move(name); }

    // The language key of the display name.
    std::string m_objectName;

private:
    ProcessedStringPtr m_cachedName;
};
