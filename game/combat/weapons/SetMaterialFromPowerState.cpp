/*
 * Each Tick compares the provider's answer with the last one kept and touches the mesh only when
 * they differ.
 */
#include "game/combat/weapons/SetMaterialFromPowerState.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"

VX_REGISTER_COMPONENT(SetMaterialFromPowerState);

void SetMaterialFromPowerState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_powerProvider", m_powerProvider);
    engine::Field(v, "m_materialPowered", m_materialPowered);
    engine::Field(v, "m_materialUnpowered", m_materialUnpowered);
    engine::Field(v, "m_mesh", m_mesh);
}

void SetMaterialFromPowerState::Tick() {
    const ShipTurretPowerProviderBase* provider = m_powerProvider.Get();
    if (!provider) return;
    const bool powered = provider->IsPowered();
    // m_isPowered starts true, so a turret powered from the outset gets no material set here; the
    // mesh has to start out with its powered look.
    if (powered == m_isPowered) return;
    m_isPowered = powered;
    if (engine::Renderer* mesh = m_mesh.Get())
        mesh->SetSharedMaterial(powered ? m_materialPowered : m_materialUnpowered);
}
