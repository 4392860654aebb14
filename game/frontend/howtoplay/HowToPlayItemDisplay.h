// One item of a how-to-play page as its template draws it: a picture, a text, an icon or a link
// to another page. A template carries only the parts its kind needs.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"

namespace engine {
class BoxCollider;
class Renderer;
class Sprite;
}  // namespace engine
class HowToPlayPage;
class StandardButton;
class TextSetter;

class HowToPlayItemDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetUp(const HowToPlayInfoSection::HowToPlaySectionItem& item, HowToPlayPage* book);
    // Fits the touch and scroll box to the picture, or else to everything the item draws.
    void UpdateSize();
    void ClickButton();
    // The book has no clipping: an item out of the page's scroll window hides what it draws and
    // takes no touches, so it neither spills over the menu's buttons nor catches their taps.
    void ShowInWindow(bool shown);
    bool IsShownInWindow() const { return m_shownInWindow; }

    engine::Handle<engine::Renderer> m_imageRenderer;
    engine::Handle<TextSetter> m_textSetter;
    engine::Handle<StandardButton> m_linkButton;
    engine::Handle<engine::Sprite> m_iconSprite;
    engine::Handle<engine::BoxCollider> m_boxCollider;

private:
    HowToPlayInfoSection::HowToPlaySectionItem m_sectionItem;
    engine::Handle<HowToPlayPage> m_controllerPage;
    engine::SubscriptionId m_linkSubscription = 0;
    bool m_shownInWindow = true;
};
