/*
 * Carries a hover on a textured surface over to the selectable shown at that spot in another
 * interface. Hovering asks FindInner what lies under the hit point, compares it with the handle
 * kept from the previous hover, and turns the difference into HoverOff, HoverOver or Hovering
 * calls. Separately, Update watches the screen size and has ForceUpdateAspectRatio log a scaled
 * multiplier. The two paths share only the scene values they read.
 */
#include "game/interface/interaction/UISelectableRenderTexturePassthrough.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/culture/CompositeFormatter.h"
#include "engine/culture/CultureInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/filters/UIInteractionFilterMask.h"

VX_REGISTER_COMPONENT(UISelectableRenderTexturePassthrough);

void UISelectableRenderTexturePassthrough::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_filterMask", m_filterMask);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_customMultiplier", m_customMultiplier);
    engine::Field(v, "m_customOffset", m_customOffset);
    engine::Field(v, "m_aspectRatioMultiplier", m_aspectRatioMultiplier);
    engine::Field(v, "m_referenceAspectRatio", m_referenceAspectRatio);
}

void UISelectableRenderTexturePassthrough::Update() {
    const engine::Vector2Int screen = engine::Camera::GetScreenSize();
    const auto width = static_cast<float>(screen.x);
    const auto height = static_cast<float>(screen.y);
    // Whole pixel counts convert to float exactly at screen sizes, so plain equality is enough.
    // The stored size starts at 0 x 0, so the first frame with a real screen counts as a change.
    if (width == lastScreenWidth && height == lastScreenHeight) return;
    ForceUpdateAspectRatio();
    lastScreenWidth = width;
    lastScreenHeight = height;
}

void UISelectableRenderTexturePassthrough::ForceUpdateAspectRatio() {
    const engine::Vector2Int screen = engine::Camera::GetScreenSize();
    // A screen without height has no aspect, and the division below would fail.
    if (screen.y <= 0) return;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    engine::Vector2 adjusted = m_customMultiplier;
    // Only one axis grows. With a reference of 16:9, a 2560 x 1080 screen (about 2.37) scales x by
    // 1.33, while 800 x 600 (about 1.33) scales y by 1.33. Equal aspects take the second branch
    // with a ratio of 1, so y still gets its own multiplier.
    if (m_referenceAspectRatio < aspect)
        adjusted.x *= (aspect / m_referenceAspectRatio) * m_aspectRatioMultiplier.x;
    else
        adjusted.y *= (m_referenceAspectRatio / aspect) * m_aspectRatioMultiplier.y;
    DebugLogWrapper::Log(engine::CompositeFormatter::FormatUtf8(
        engine::CultureInfo::Invariant(), "Updated aspect ratio scaling: {0}, Adjusted Multiplier: ({1:F2}, {2:F2})",
        {aspect, adjusted.x, adjusted.y}));
}

// Without a texture there is no inner screen to point into.
UISelectable* UISelectableRenderTexturePassthrough::FindInner(const InteractionData& data, InteractionData& innerData) {
    UIInteractionFilterMask* mask = m_filterMask.Get();
    const engine::Renderer* renderer = m_renderer.Get();
    const engine::Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
    const engine::Texture* texture = material ? material->GetMainTexture() : nullptr;
    if (!mask || !texture) return nullptr;
    // The local point is moved from -0.5..0.5 to 0..1, mapped, then scaled to texture pixels. With
    // the default mapping and an 800 x 600 texture, local (-0.25, 0.25) gives u 0.25 and v 0.75,
    // hence pixel (200, 450). Nothing is clamped, so a mapping may point outside the texture.
    const engine::Vector3 p = GetTransform().InverseTransformPoint(data.m_worldRaycastHitPosition);
    const float u = (p.x + 0.5f) * m_customMultiplier.x + m_customOffset.x;
    const float v = (p.y + 0.5f) * m_customMultiplier.y + m_customOffset.y;
    const std::optional<UIInteractionFilterMask::PointInteraction> inner = mask->GetPointInteraction(
        {u * static_cast<float>(texture->GetWidth()), v * static_cast<float>(texture->GetHeight())});
    // innerData is filled only past this point; a caller that gets null must not rely on it.
    if (!inner) return nullptr;
    innerData = inner->ToInteractionData();
    return inner->m_selectable.Get();
}

void UISelectableRenderTexturePassthrough::Hovering(const InteractionData& data) {
    // The calls below run other components' handlers, which may destroy this surface; the handle
    // is tested before the base class is touched.
    engine::Handle<UISelectableRenderTexturePassthrough> self(this);
    InteractionData innerData;
    UISelectable* inner = FindInner(data, innerData);
    engine::Handle<UISelectable> innerHandle(inner);
    // A destroyed selectable reads as null from its handle, so it is replaced without a HoverOff.
    if (inner != m_currentlyHoveredSelectable.Get()) {
        const engine::Handle<UISelectable> previous = m_currentlyHoveredSelectable;
        // Stored before the calls, so a handler that asks for the hovered selectable already sees
        // the new one. HoverOff goes out first, and the new one is reached through its handle in
        // case that call destroyed it.
        m_currentlyHoveredSelectable = inner;
        if (UISelectable* gone = previous.Get()) gone->HoverOff();
        if (UISelectable* now = innerHandle.Get()) now->HoverOver(innerData);
    } else if (UISelectable* same = innerHandle.Get()) {
        same->Hovering(innerData);
    }
    if (self) UISelectable::Hovering(data);
}
