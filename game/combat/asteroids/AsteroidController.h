// Marks a belt's physics asteroid and names its impact receiver.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AsteroidDamageCollider;

class AsteroidController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Handle<AsteroidDamageCollider> m_damageCollider;
};
