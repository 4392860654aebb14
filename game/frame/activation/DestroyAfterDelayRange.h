// DestroyAfterDelay with the delay drawn once at start, uniformly between a minimum and a maximum.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/frame/pools/PoolTemplate.h"

class DestroyAfterDelayRange : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    float GetDelay() const { return m_delay; }

private:
    float m_delayMin = 0.0f;
    float m_delayMax = 0.0f;
    bool m_spawnEffect = false;
    PoolTemplate m_effect;
    float m_scaleModifier = 1.0f;
    float m_delay = 0.0f;
    float m_t = 0.0f;
    int32_t m_effectInstanceId = 0;
};
