// Destroys its own object a set time of game time after it started, optionally leaving a pooled
// effect in its place (same position and rotation, a uniform scale).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/frame/pools/PoolTemplate.h"

class DestroyAfterDelay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // What both delayed destructions do when their time is up: the effect (when asked for, and a
    // pool manager exists), then the deferred destruction of `self`'s object.
    static void Expire(engine::Component& self, bool spawnEffect, const PoolTemplate& effect, int32_t effectInstanceId,
                       float scaleModifier);

private:
    float m_delay = 0.0f;
    bool m_spawnEffect = false;
    PoolTemplate m_effect;
    float m_scaleModifier = 1.0f;
    float m_t = 0.0f;
    int32_t m_effectInstanceId = 0;
};
