/*
 * Fills one credits line from a CreditsItem. Texts are set and built first, then the icon is sized
 * and placed, and the layout grid runs last because it needs the finished sizes. Every handle is
 * optional, so one component can serve line templates with different parts.
 */
#include "game/frontend/credits/CreditsEntryItem.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf16.h"
#include "game/frontend/credits/CreditsChunk.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/TextMeshShadow.h"

VX_REGISTER_COMPONENT(CreditsEntryItem);

namespace {
// Sets the text as given, without a catalogue lookup, and hides the target's object when the text
// is empty.
void ShowPlain(TextSetter* target, const std::string& text) {
    if (target == nullptr) return;
    target->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
    // The line is laid out at once, so the mesh must be built before the grid measures it.
    if (auto* mesh = dynamic_cast<MultiFontTextMesh*>(target)) mesh->ForceBuild();
    // Refreshed after the build so that the shadow follows the new mesh.
    if (auto* shadow = target->GetGameObject().GetComponent<TextMeshShadow>()) shadow->Refresh();
    target->GetGameObject().SetActive(!text.empty());
}
}  // namespace

void CreditsEntryItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_mainText", m_mainText);
    engine::Field(v, "m_smallText", m_smallText);
    engine::Field(v, "m_iconSprite", m_iconSprite);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
}

void CreditsEntryItem::SetUp(const CreditsItem& item) {
    ShowPlain(m_titleText.Get(), item.m_title);
    ShowPlain(m_smallText.Get(), item.m_smallText);
    ShowPlain(m_mainText.Get(), item.m_text);
    // Without a texture the icon keeps whatever the template gave it; it is not hidden.
    if (engine::Renderer* icon = m_iconSprite.Get(); icon != nullptr && item.m_texture != nullptr) {
        if (engine::Material* material = icon->GetMaterial()) material->SetMainTexture(item.m_texture);
        // A 512 by 256 texture at scale 0.5 gives a scale of 256 by 128 and a local y of -64.
        const float width = static_cast<float>(item.m_texture->GetWidth()) * item.m_textureScale;
        const float height = static_cast<float>(item.m_texture->GetHeight()) * item.m_textureScale;
        engine::Transform& transform = icon->GetGameObject().GetTransform();
        transform.SetLocalScale({width, height, 1.0f});
        // Hangs below the line's top, whatever the line's place in the roll.
        transform.SetLocalPosition({0.0f, -height / 2.0f, 0.0f});
    }
    if (LayoutGrid* grid = m_layoutGrid.Get()) grid->RepositionChildren();
}
