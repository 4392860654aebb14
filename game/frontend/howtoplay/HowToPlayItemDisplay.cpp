/*
 * Fills one instantiated item template with its authored content and keeps its touch box in step
 * with what it draws. The book calls SetUp first, then UpdateSize once the content is in place,
 * and ShowInWindow as the page scrolls. Parts the template lacks are skipped through their empty
 * handles. A link item subscribes in Start and unsubscribes in OnDestroy.
 */
#include "game/frontend/howtoplay/HowToPlayItemDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frontend/howtoplay/HowToPlayImageRefSet.h"
#include "game/frontend/howtoplay/HowToPlayPage.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(HowToPlayItemDisplay);

void HowToPlayItemDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_imageRenderer", m_imageRenderer);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_linkButton", m_linkButton);
    engine::Field(v, "m_iconSprite", m_iconSprite);
    engine::Field(v, "m_boxCollider", m_boxCollider);
}

void HowToPlayItemDisplay::SetUp(const HowToPlayInfoSection::HowToPlaySectionItem& item, HowToPlayPage* book) {
    // The item is copied, so the link reference used by a later click is held here and not read
    // from the asset.
    m_sectionItem = item;
    m_controllerPage = engine::Handle<HowToPlayPage>(book);
    if (engine::Renderer* renderer = m_imageRenderer.Get(); renderer && item.m_imageRef) {
        if (engine::Texture* texture = item.m_imageRef->GetTexture()) {
            // Its own material, so the template's other items keep their pictures.
            if (engine::Material* material = renderer->GetMaterial())
                material->SetTexture(engine::Material::MainTextureID(), texture);
        }
    }
    if (TextSetter* text = m_textSetter.Get(); text && !item.m_text.empty()) {
        text->SetText(HowToPlayPage::LanguageText(item.m_text));
        // The mesh is built now because the book measures the item's renderer bounds soon after
        // this call, in UpdateSize.
        if (auto* mesh = dynamic_cast<MultiFontTextMesh*>(text)) mesh->ForceBuild();
    }
    if (engine::Sprite* icon = m_iconSprite.Get(); icon && !item.m_iconReference.empty())
        icon->SetSprite(item.m_iconReference);
    if (StandardButton* link = m_linkButton.Get(); link && book) {
        // A link to a missing page keeps the template's label.
        if (const HowToPlayInfoSection* linked = book->GetPage(item.m_linkReference)) {
            const std::string title = NamedTextSource::Text(linked->m_titleText);
            link->SetText(ProcessedString::Make(
                engine::Utf16::FromUtf8(NamedTextSource::Text(HowToPlayPage::c_linkKey, {title}))));
        }
    }
}

void HowToPlayItemDisplay::Start() {
    // A zero id means not subscribed, which keeps a second Start from adding a second handler. The
    // handler captures this, so OnDestroy has to remove it.
    if (StandardButton* link = m_linkButton.Get(); link && m_linkSubscription == 0)
        m_linkSubscription = link->OnClick.Subscribe([this] { ClickButton(); });
}

void HowToPlayItemDisplay::ClickButton() {
    if (HowToPlayPage* book = m_controllerPage.Get()) book->GoToPage(m_sectionItem.m_linkReference);
}

void HowToPlayItemDisplay::UpdateSize() {
    engine::BoxCollider* box = m_boxCollider.Get();
    if (box == nullptr) return;
    if (engine::Renderer* image = m_imageRenderer.Get()) {
        const engine::Vector3& scale = image->GetGameObject().GetTransform().GetLocalScale();
        // The picture's local scale serves as its size, with the box reaching right and down from
        // the item's origin: a scale of 4 by 2 gives a size of 4 by 2 centred at (2, -1).
        box->SetSize({scale.x, scale.y, 1.0f});
        box->SetCenter({scale.x / 2.0f, -scale.y / 2.0f, 0.0f});
        return;
    }
    const engine::Bounds bounds = engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(GetGameObject());
    const engine::Vector3 size = bounds.Size();
    const engine::Vector3 position = GetGameObject().GetTransform().GetPosition();
    box->SetSize({size.x, size.y, 1.0f});
    // The bounds are in world space, so the item's position is subtracted to get an offset: bounds
    // centred at (5, 3) on an item at (1, 4) give a centre of (4, -1).
    box->SetCenter({bounds.center.x - position.x, bounds.center.y - position.y, 0.0f});
}

void HowToPlayItemDisplay::ShowInWindow(bool shown) {
    // Scrolling calls this often, so an unchanged state costs nothing. The flag starts true,
    // matching an item whose children have not been switched off.
    if (shown == m_shownInWindow) return;
    m_shownInWindow = shown;
    engine::Transform& transform = GetGameObject().GetTransform();
    // Only the children are switched. The item's own object stays active, so the book can still
    // find it and show it again.
    for (size_t i = 0; i < transform.GetChildCount(); ++i) transform.GetChild(i)->GetGameObject().SetActive(shown);
    if (engine::BoxCollider* box = m_boxCollider.Get()) box->SetEnabled(shown);
}

void HowToPlayItemDisplay::OnDestroy() {
    if (StandardButton* link = m_linkButton.Get(); link && m_linkSubscription)
        link->OnClick.Unsubscribe(m_linkSubscription);
    m_linkSubscription = 0;
}
