// A lit thing of an away level (a plate's centre or frame, floor tiles): the emissive colour its
// renderers glow with, set through their property blocks so the shared materials stay shared.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

class AwayTeamLightingObject : public engine::Component {
public:
    static constexpr const char* c_emissionProperty = "_EmissionColor";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetEmissiveColor(const engine::Color& colour);
    const engine::Color& GetEmissiveColor() const { return m_emissiveColor; }
    // Drives these renderers from now on, in the current colour.
    void Reset(const std::vector<engine::Renderer*>& renderers);
    const std::vector<engine::Handle<engine::Renderer>>& GetRenderers() const { return m_renderers; }

    std::vector<engine::Handle<engine::Renderer>> m_renderers;
    bool m_useEmissiveColorNonRoomStart = true;
    engine::Color m_emissiveColorNonRoomStart{0, 0, 0, 1};

private:
    void Apply();

    engine::Color m_emissiveColor{0, 0, 0, 1};
};
