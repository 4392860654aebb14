// A volume that puts any character walking into it at a fixed point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"

class CharacterWarpCollider : public engine::Component, public engine::PhysicsListener {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Handle<engine::Transform> m_warpToPosition;
};
