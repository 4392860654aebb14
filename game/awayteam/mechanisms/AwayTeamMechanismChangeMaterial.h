// Puts one shared material on renderers while switched on and another while off.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class AwayTeamMechanismChangeMaterial : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(m_onMaterial); }
    void DoSwitchOff() override { Set(m_offMaterial); }

    engine::Material* m_onMaterial = nullptr;
    engine::Material* m_offMaterial = nullptr;
    std::vector<engine::Handle<engine::Renderer>> m_renderers;

private:
    void Set(engine::Material* material);
};
