// A selectable on a surface that shows another interface through a render texture (the briefing
// screen's view): the pointer's hover over the surface is mapped into that interface's screen and
// passed to the selectable under it there, so it highlights as if the pointer were over it.
// Presses are not passed on; the surface's own touch reading is the base class's.
//
// The surface's local space spans -0.5 to 0.5 over the texture. The inner selectable last hovered
// is told HoverOff only when a later hover over the surface finds another one or none; leaving
// the surface ends only the surface's own hover.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class Renderer;
}
class UIInteractionFilterMask;

class UISelectableRenderTexturePassthrough : public UISelectable {
public:
    using UISelectable::Hovering;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void Hovering(const InteractionData& data) override;
    // Logs the aspect-adjusted multiplier for the current screen; the hover mapping keeps the
    // unadjusted one.
    void ForceUpdateAspectRatio();

    UISelectable* GetCurrentlyHoveredSelectable() const { return m_currentlyHoveredSelectable.Get(); }

    // Scene values, for code-built screens and tests.
    void SetInnerInterface(UIInteractionFilterMask* mask, engine::Renderer* renderer) {
        m_filterMask = mask;
        m_renderer = renderer;
    }
    void SetMapping(engine::Vector2 multiplier, engine::Vector2 offset) {
        m_customMultiplier = multiplier;
        m_customOffset = offset;
    }
    void SetAspectRatioMultiplier(engine::Vector2 multiplier) { m_aspectRatioMultiplier = multiplier; }

private:
    UISelectable* FindInner(const InteractionData& data, InteractionData& innerData);

    engine::Handle<UIInteractionFilterMask> m_filterMask;
    engine::Handle<engine::Renderer> m_renderer;
    engine::Vector2 m_customMultiplier{1.0f, 1.0f};
    engine::Vector2 m_customOffset{0.0f, 0.0f};
    engine::Vector2 m_aspectRatioMultiplier{1.0f, 1.0f};
    float m_referenceAspectRatio = 1.7777778f;
    float lastScreenWidth = 0.0f;
    float lastScreenHeight = 0.0f;
    engine::Handle<UISelectable> m_currentlyHoveredSelectable;
};
