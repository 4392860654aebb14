/*
 * Copies the authored damage layers and size reduction ratio into the shared DamageLayers object
 * on Awake, and puts that object's defaults back on OnDestroy.
 */
#include "game/combat/DamageUtils.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(DamageUtils);

void DamageUtils::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageLayersAll", m_damageLayersAll);
    engine::Field(v, "m_damageLayersEnemySource", m_damageLayersEnemySource);
    engine::Field(v, "m_damageLayersPlayerSource", m_damageLayersPlayerSource);
    engine::Field(v, "m_damageSizeReductionRatio", m_damageSizeReductionRatio);
}

void DamageUtils::Awake() {
    DamageLayers& layers = DamageLayers::Get();
    layers.m_damageLayersAll = m_damageLayersAll;
    layers.m_damageLayersEnemySource = m_damageLayersEnemySource;
    layers.m_damageLayersPlayerSource = m_damageLayersPlayerSource;
    layers.m_damageSizeReductionRatio = m_damageSizeReductionRatio;
    // Records that this component wrote the shared layers. OnDestroy resets them only then, so a
    // component destroyed before it woke leaves them alone.
    m_installed = true;
}

void DamageUtils::OnDestroy() {
    // A scene loaded after this one must not inherit its layers.
    if (m_installed) DamageLayers::Get() = DamageLayers{};
    m_installed = false;
}
