// Chooses, for one shooter, the best target among the registry's records. Finders tick in
// UpdateList's frame set while enabled; weapons, ship instructions and projectiles read the
// choice, which may be a record removed since, until the next choice. No finder allocates while
// choosing: they walk the registry's lists in place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Transform;
}

class TargetFinderBase : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }

    virtual TargetIdentifier* GetBestTarget() const { return m_bestTarget.Get(); }
    virtual bool HasTarget() const { return GetBestTarget() != nullptr; }
    virtual bool DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& thisPosition) const = 0;
    virtual void DoTargetUpdate() = 0;
    virtual void Clear() { m_bestTarget.Reset(); }

    // The unit direction, or zero for a direction shorter than 1e-5.
    static engine::Vector3 UnitOrZero(const engine::Vector3& v);

protected:
    // The node's position and forward, or the finder's own.
    const engine::Transform& AimNode(const engine::Handle<engine::Transform>& node) const;
    engine::Handle<TargetIdentifier> m_bestTarget;
};
