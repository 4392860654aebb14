// Chooses, for one shooter, the best target among the registry's records. Finders tick in
// UpdateList's frame set while enabled; weapons, ship instructions and projectiles read the
// choice, which may be a record removed since, until the next choice. No finder allocates while
// choosing: they walk the registry's lists in place.
#pragma once

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/core/UpdateList.h"

class TargetFinderBase : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }

    virtual TargetIdentifier* GetBestTarget() const { return m_bestTarget.Get(); }
    virtual bool HasTarget() const { return GetBestTarget() != nullptr; }
    virtual bool DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& thisPosition) const = 0;
    virtual void DoTargetUpdate() = 0;
    virtual void Clear() { m_bestTarget.Reset(); }

    // A record's position as the choosing walks read it. Most records keep the base position (their
    // main transform's): for those it is read in place, as the transform would give it, since the
    // virtual call and the transform's getter cost more than the distance the walk then measures.
    static engine::Vector3 RecordPosition(const TargetIdentifier& record) {
        if (typeid(record) != typeid(TargetIdentifier)) return record.GetPosition();
        const engine::Transform& transform = record.GetMainTransform();
        return transform.GetGameObject().GetParent() ? transform.GetPosition() : transform.GetLocalPosition();
    }

    // The unit direction, or zero for a direction shorter than 1e-5.
    static engine::Vector3 UnitOrZero(const engine::Vector3& v);

protected:
    // The node's position and forward, or the finder's own.
    const engine::Transform& AimNode(const engine::Handle<engine::Transform>& node) const;
    engine::Handle<TargetIdentifier> m_bestTarget;
};
