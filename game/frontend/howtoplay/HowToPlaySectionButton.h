// A page's button in the how-to-play book's list: labelled with the page title, it shows its page
// and is highlighted while that page shows.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HowToPlayInfoSection;
class HowToPlayPage;
class ScrollableArea;
class TwoStateButton;

class HowToPlaySectionButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Setup(HowToPlayInfoSection* section, HowToPlayPage* book, int categoryIndex, int pageIndex,
               ScrollableArea* scrollArea);
    // Highlights the button exactly when `section` is its page; answers whether it is.
    bool NotifyNewSelection(const HowToPlayInfoSection* section);
    void OnClick();
    HowToPlayInfoSection* GetSection() const { return m_section; }
    TwoStateButton* GetSelectable() const { return m_button.Get(); }

    engine::Handle<TwoStateButton> m_button;

private:
    int m_pageIndex = 0;
    int m_categoryIndex = 0;
    engine::Handle<HowToPlayPage> m_page;
    HowToPlayInfoSection* m_section = nullptr;
    engine::SubscriptionId m_clickSubscription = 0;
};
