// A lit thing of an away level (a door, a plate's centre or frame, floor tiles): it takes its
// room's highlight and shadow colours, and the room's emissive colour too unless it keeps one of its
// own. Colours go through its renderers' property blocks so the shared materials stay shared.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
}

class AwayTeamLightingObject : public engine::Component {
public:
    static constexpr const char* c_emissionProperty = "_EmissionColorPRD";
    static constexpr const char* c_highlightProperty = "_HighlightColorPRD";
    static constexpr const char* c_shadowProperty = "_ShadowColorPRD";
    static constexpr const char* c_flashProperty = "_FlashAddition";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUp();
    // The room's colours; the emissive one only when the object follows the room's.
    void SetColors(const engine::Color& emissive, const engine::Color& highlight, const engine::Color& shadow);
    void SetEmissiveColor(const engine::Color& colour);
    // Back to the object's own start colour, when it keeps one.
    void ResetEmissiveColor();
    void SetFlashColor(const engine::Color& colour);
    const engine::Color& GetEmissiveColor() const { return m_emissiveColor; }
    // Drives these renderers from now on, in the current colours.
    void Reset(const std::vector<engine::Renderer*>& renderers);
    const std::vector<engine::Handle<engine::Renderer>>& GetRenderers() const { return m_renderers; }

    std::vector<engine::Handle<engine::Renderer>> m_renderers;
    bool m_setEmissiveFromRoom = false;
    bool m_useEmissiveColorNonRoomStart = true;
    engine::Color m_emissiveColorNonRoomStart{0, 0, 0, 1};

private:
    void Apply();

    engine::MaterialPropertyBlock m_propertyBlock;
    engine::Color m_emissiveColor{0, 0, 0, 1};
    bool m_setUp = false;
};
