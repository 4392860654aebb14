// What game code hands a camera rig's target group: the nodes a camera should keep in frame, each
// with a weight (its pull on the framed centre) and a radius (the room it needs around it). The
// framing itself belongs to the rig's implementation; this is the narrow side every subsystem may
// fill.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CameraTargetGroupBase : public engine::Component {
public:
    struct Target {
        void VisitFields(engine::FieldVisitor& v);
        engine::Handle<engine::Transform> m_target;
        float m_weight = 1.0f;
        float m_radius = 0.0f;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<Target>& GetTargets() const { return m_targets; }
    void SetTargets(std::vector<Target> targets) { m_targets = std::move(targets); }
    // A node already held keeps its place and takes the new weight and radius.
    void AddMember(engine::Transform* target, float weight, float radius);
    void RemoveMember(const engine::Transform* target);
    bool HasMember(const engine::Transform* target) const;
    bool IsEmpty() const;

protected:
    std::vector<Target> m_targets;
};
