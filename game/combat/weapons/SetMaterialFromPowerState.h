// Shows a turret's power state on a mesh: the powered or unpowered material, switched when the
// provider's answer changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class ShipTurretPowerProviderBase;

class SetMaterialFromPowerState : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;

    engine::Handle<ShipTurretPowerProviderBase> m_powerProvider;
    engine::Material* m_materialPowered = nullptr;
    engine::Material* m_materialUnpowered = nullptr;
    engine::Handle<engine::Renderer> m_mesh;
    bool m_isPowered = true;
};
