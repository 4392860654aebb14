// The layers each damage team reaches, as the scene authors them: written into the runtime's
// damage layers while this component is awake, so splash searches anywhere below combat use them.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class DamageUtils : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    int32_t GetDamageLayersAll() const { return m_damageLayersAll; }
    int32_t GetDamageLayersEnemySource() const { return m_damageLayersEnemySource; }
    int32_t GetDamageLayersPlayerSource() const { return m_damageLayersPlayerSource; }

    int32_t m_damageLayersAll = ~0;
    int32_t m_damageLayersEnemySource = ~0;
    int32_t m_damageLayersPlayerSource = ~0;
    float m_damageSizeReductionRatio = 0.8f;

private:
    bool m_installed = false;
};
