/*
 * Links one button of the list to one page of the book. Setup stores the page and its indices and
 * subscribes to the click, a click asks the book to show those indices, and the book answers
 * through NotifyNewSelection, which sets the highlight. The click handler captures this, so
 * OnDestroy must remove it.
 */
#include "game/frontend/howtoplay/HowToPlaySectionButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"
#include "game/frontend/howtoplay/HowToPlayPage.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(HowToPlaySectionButton);

void HowToPlaySectionButton::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_button", m_button); }

void HowToPlaySectionButton::Setup(HowToPlayInfoSection* section, HowToPlayPage* book, int categoryIndex, int pageIndex,
                                   ScrollableArea* /*scrollArea*/) {
    m_section = section;
    m_page = engine::Handle<HowToPlayPage>(book);
    m_categoryIndex = categoryIndex;
    m_pageIndex = pageIndex;
    TwoStateButton* button = m_button.Get();
    if (button == nullptr) return;
    // Calling Setup again changes the page but adds no second handler, as the id is then no longer
    // zero.
    if (m_clickSubscription == 0) m_clickSubscription = button->OnClick.Subscribe([this] { OnClick(); });
    if (section) button->SetText(HowToPlayPage::LanguageText(section->m_titleText));
}

bool HowToPlaySectionButton::NotifyNewSelection(const HowToPlayInfoSection* section) {
    // The null test keeps a button without a section from matching an empty selection.
    const bool mine = section != nullptr && section == m_section;
    if (TwoStateButton* button = m_button.Get()) button->SetHighlighted(mine);
    return mine;
}

void HowToPlaySectionButton::OnClick() {
    // False leaves the list's scroll position alone when a button in it is clicked.
    if (HowToPlayPage* book = m_page.Get()) book->ShowPage(m_categoryIndex, m_pageIndex, false);
}

void HowToPlaySectionButton::OnDestroy() {
    if (TwoStateButton* button = m_button.Get(); button && m_clickSubscription)
        button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}
