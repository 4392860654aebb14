/*
 * Builds the book's list of page buttons and the items of the page showing. Start hooks the item
 * area's scrolling and calls Refresh, which rebuilds the buttons from m_allPages and opens the
 * start page. Button clicks, item links and Refresh all lead to ShowPage, which updates the
 * highlights, replaces the items and has RefreshSize lay them out. Pages are addressed by category
 * and page index, and a jump reference is turned into such a pair by searching the categories.
 * Created objects are held by handle, so one destroyed elsewhere is skipped.
 */
#include "game/frontend/howtoplay/HowToPlayPage.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frontend/howtoplay/HowToPlayAllPages.h"
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"
#include "game/frontend/howtoplay/HowToPlayItemDisplay.h"
#include "game/frontend/howtoplay/HowToPlaySectionButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/scrolling/ScrollableUISelectable.h"

VX_REGISTER_COMPONENT(HowToPlayPage);

void HowToPlayPage::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categoryTitle", m_categoryTitle);
    engine::Field(v, "m_pageButton", m_pageButton);
    engine::Field(v, "m_sectionItemImage", m_sectionItemImage);
    engine::Field(v, "m_sectionItemTitle", m_sectionItemTitle);
    engine::Field(v, "m_sectionItemParagraph", m_sectionItemParagraph);
    engine::Field(v, "m_sectionItemBulletPoint", m_sectionItemBulletPoint);
    engine::Field(v, "m_sectionItemIconPoint", m_sectionItemIconPoint);
    engine::Field(v, "m_sectionItemLink", m_sectionItemLink);
    engine::Field(v, "m_categoryVerticalLayout", m_categoryVerticalLayout);
    engine::Field(v, "m_sectionItemVerticalLayout", m_sectionItemVerticalLayout);
    engine::Field(v, "m_scrollableAreaCategory", m_scrollableAreaCategory);
    engine::Field(v, "m_scrollableAreaSectionItems", m_scrollableAreaSectionItems);
    engine::Field(v, "m_allPages", m_allPages);
    engine::Field(v, "m_titleText", m_titleText);
}

// Looks the key up as text, then converts it from UTF-8 to the UTF-16 that ProcessedString takes.
ProcessedStringPtr HowToPlayPage::LanguageText(const std::string& key) {
    return ProcessedString::Make(engine::Utf16::FromUtf8(NamedTextSource::Text(key)));
}

void HowToPlayPage::Start() {
    // The items show or hide as the page scrolls, not by a look each frame.
    if (ScrollableArea* area = m_scrollableAreaSectionItems.Get()) {
        // The callback holds a handle rather than a bare pointer, so a scroll that arrives after
        // the book is gone does nothing.
        engine::Handle<HowToPlayPage> self(this);
        m_scrolledSubscription = area->OnScrolled.Subscribe([self] {
            if (HowToPlayPage* page = self.Get()) page->ClipItemsToWindow();
        });
        // Remembered separately so that OnDestroy unsubscribes from this very area, even if
        // m_scrollableAreaSectionItems points elsewhere by then.
        m_clippedBy = area;
    }
    Refresh();
}

void HowToPlayPage::OnDestroy() {
    if (ScrollableArea* area = m_clippedBy.Get()) area->OnScrolled.Unsubscribe(m_scrolledSubscription);
}

void HowToPlayPage::ClipItemsToWindow() {
    const ScrollableArea* area = m_scrollableAreaSectionItems.Get();
    const engine::BoxCollider* window = area ? area->GetScrollArea() : nullptr;
    if (window == nullptr) return;
    const engine::Bounds frame = window->GetBounds();
    // A little slack, so an item that just touches the window's edge stays.
    const float slack = frame.Size().y * 0.02f;
    for (const engine::Handle<engine::GameObject>& item : m_currentlyCreatedPageItems) {
        engine::GameObject* object = item.Get();
        HowToPlayItemDisplay* display = object ? object->GetComponent<HowToPlayItemDisplay>() : nullptr;
        const engine::BoxCollider* box = display ? display->m_boxCollider.Get() : nullptr;
        // An item without a display or a box cannot be measured, so it stays as it is.
        if (box == nullptr) continue;
        const engine::Bounds bounds = box->GetBounds();
        // Both edges must fit: in a window from 0 to 10 the slack is 0.2, so an item from 4 to
        // 10.1 shows and one from 6 to 10.5 hides.
        display->ShowInWindow(bounds.Max().y <= frame.Max().y + slack && bounds.Min().y >= frame.Min().y - slack);
    }
}

int HowToPlayPage::GetNumberOfCategories() const {
    return m_allPages ? static_cast<int>(m_allPages->m_allCategories.size()) : 0;
}

int HowToPlayPage::GetPagesInCategory(int category) const {
    // This check also protects m_allPages: without the asset there are zero categories, so every
    // index is turned away before the pointer is used.
    if (category < 0 || category >= GetNumberOfCategories()) return 0;
    return static_cast<int>(m_allPages->m_allCategories[static_cast<size_t>(category)].m_allPages.size());
}

// Returns null for a category or page out of range, negative ones included. An entry in range may
// itself be null, so callers test the result either way.
HowToPlayInfoSection* HowToPlayPage::SectionAt(int category, int page) const {
    if (page < 0 || page >= GetPagesInCategory(category)) return nullptr;
    return m_allPages->m_allCategories[static_cast<size_t>(category)].m_allPages[static_cast<size_t>(page)];
}

// Instantiates a template under the layout, or under the book's own object when there is no
// layout. Returns null when the template or the content library is absent, which lets callers pass
// unset templates.
engine::GameObject* HowToPlayPage::Create(engine::Template* from, VerticalLayout* layout) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (from == nullptr || content == nullptr) return nullptr;
    engine::GameObject* object =
        content->Instantiate(*from, layout ? &layout->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
    if (object && layout) layout->AddChild(*object);
    return object;
}

void HowToPlayPage::DestroyItems() {
    for (const engine::Handle<engine::GameObject>& item : m_currentlyCreatedPageItems)
        if (engine::GameObject* object = item.Get()) engine::Runtime::Current().DestroyImmediate(object);
    m_currentlyCreatedPageItems.clear();
    // The layout was given these objects through AddChild, so its list is emptied along with the
    // book's own.
    if (VerticalLayout* layout = m_sectionItemVerticalLayout.Get()) layout->ClearList(false);
}

void HowToPlayPage::Clear() {
    DestroyItems();
    // Forgetting the page matters: ShowPage returns early for the page already showing, and would
    // leave the book empty after a rebuild.
    m_currentlyShowingPage = nullptr;
    m_allButtons.clear();
    m_allButtonRefs.clear();
    if (VerticalLayout* layout = m_categoryVerticalLayout.Get()) layout->ClearList(true);
}

void HowToPlayPage::Refresh() {
    // Keeps a call made while the list is being built from clearing it halfway through.
    if (m_isRefreshing) return;
    m_isRefreshing = true;
    Clear();
    // Counts the buttons across all categories. Headers and failed buttons take no number, so the
    // indices run from 0 without gaps.
    int running = 0;
    VerticalLayout* categories = m_categoryVerticalLayout.Get();
    for (int c = 0; c < GetNumberOfCategories(); ++c) {
        const HowToPlayAllPages::CategoryHeading& heading = m_allPages->m_allCategories[static_cast<size_t>(c)];
        if (heading.m_hasHeader) {
            if (engine::GameObject* title = Create(m_categoryTitle, categories))
                if (TextSetter* text = title->GetComponentInChildren<TextSetter>(true))
                    text->SetText(LanguageText(heading.m_categoryName));
        }
        for (int p = 0; p < GetPagesInCategory(c); ++p) {
            engine::GameObject* object = Create(m_pageButton, categories);
            HowToPlaySectionButton* button = object ? object->GetComponent<HowToPlaySectionButton>() : nullptr;
            if (button == nullptr) continue;
            button->Setup(SectionAt(c, p), this, c, p, m_scrollableAreaCategory.Get());
            m_allButtons.emplace_back(button);
            // Keyed by the button's address, and filled together with m_allButtons, so ShowPage
            // finds an index for each button it walks.
            m_allButtonRefs[button] = running++;
        }
    }
    m_totalNum = running;
    // The list's bounds are refreshed before ShowPage scrolls it, since the scroll position is a
    // fraction of the list as it now stands.
    if (ScrollableArea* area = m_scrollableAreaCategory.Get()) area->RefreshBounds();
    m_isRefreshing = false;
    ShowPage(m_startCategory, m_startPage, true);
}

// Selects a page and builds its items. The highlights, and the list's scroll position when
// jumpScroller is set, are updated even if the page is already showing. An index pair without a
// page clears the highlights but leaves the old items and title up.
void HowToPlayPage::ShowPage(int category, int page, bool jumpScroller) {
    m_currentCategory = category;
    m_currentPage = page;
    HowToPlayInfoSection* section = SectionAt(category, page);
    for (const engine::Handle<HowToPlaySectionButton>& handle : m_allButtons) {
        HowToPlaySectionButton* button = handle.Get();
        // NotifyNewSelection has to be tested before jumpScroller: it sets the highlight as a side
        // effect, and the short circuit would otherwise skip it for calls that do not scroll.
        if (button == nullptr || !button->NotifyNewSelection(section) || !jumpScroller) continue;
        if (ScrollableArea* area = m_scrollableAreaCategory.Get()) {
            const int index = m_allButtonRefs[button];
            // Spreads the buttons evenly over 0..1: with 5 buttons, index 2 gives 2 / 4 = 0.5 and
            // index 4 gives 1. A single button would divide by zero, so it uses 0.
            const float t = m_totalNum > 1 ? static_cast<float>(index) / static_cast<float>(m_totalNum - 1) : 0.0f;
            area->SetScrollByT(std::clamp(t, 0.0f, 1.0f));
        }
    }
    if (section == nullptr || section == m_currentlyShowingPage) return;

    DestroyItems();
    m_currentlyShowingPage = section;
    if (TextSetter* title = m_titleText.Get()) {
        // Indexing is within range here because SectionAt has already found a page in this
        // category.
        const HowToPlayAllPages::CategoryHeading& heading = m_allPages->m_allCategories[static_cast<size_t>(category)];
        if (heading.m_hasHeader)
            title->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(NamedTextSource::Text(
                c_categoryTitleKey,
                {NamedTextSource::Text(heading.m_categoryName), NamedTextSource::Text(section->m_titleText)}))));
        else
            title->SetText(LanguageText(section->m_titleText));
    }
    VerticalLayout* items = m_sectionItemVerticalLayout.Get();
    for (const HowToPlayInfoSection::HowToPlaySectionItem& item : section->m_allItems) {
        // This build leaves out what is left out on consoles: the flagged item and all after it.
        if (item.m_hideOnConsole) break;
        // Stays null for a type outside the cases below or a template that is not set, and the
        // item is then skipped while the rest of the page is still built.
        engine::Template* from = nullptr;
        switch (item.m_itemType) {
            case HowToPlayInfoSection::ItemType::Image:
                from = m_sectionItemImage;
                break;
            case HowToPlayInfoSection::ItemType::Title:
                from = m_sectionItemTitle;
                break;
            case HowToPlayInfoSection::ItemType::Paragraph:
                from = m_sectionItemParagraph;
                break;
            case HowToPlayInfoSection::ItemType::BulletPoint:
                from = m_sectionItemBulletPoint;
                break;
            case HowToPlayInfoSection::ItemType::IconPoint:
                from = m_sectionItemIconPoint;
                break;
            case HowToPlayInfoSection::ItemType::LinkButton:
                from = m_sectionItemLink;
                break;
        }
        if (from == nullptr) continue;
        engine::GameObject* object = Create(from, items);
        if (object == nullptr) continue;
        if (HowToPlayItemDisplay* display = object->GetComponent<HowToPlayItemDisplay>()) display->SetUp(item, this);
        // A drag that starts on an item scrolls the page rather than stopping at the item.
        if (auto* part = object->GetComponent<ScrollableUISelectable>())
            part->SetScrollArea(m_scrollableAreaSectionItems.Get());
        // Only objects recorded here are sized, clipped and later destroyed.
        m_currentlyCreatedPageItems.emplace_back(object);
    }
    RefreshSize();
}

// The order matters: boxes are fitted to their content, the layout places the items, the scroll
// area takes its new bounds and returns to the start, and clipping comes last because it compares
// final positions with the window.
void HowToPlayPage::RefreshSize() {
    for (const engine::Handle<engine::GameObject>& item : m_currentlyCreatedPageItems)
        if (engine::GameObject* object = item.Get())
            if (HowToPlayItemDisplay* display = object->GetComponent<HowToPlayItemDisplay>()) display->UpdateSize();
    if (VerticalLayout* items = m_sectionItemVerticalLayout.Get()) items->RepositionChildren();
    if (ScrollableArea* area = m_scrollableAreaSectionItems.Get()) {
        area->RefreshBounds();
        area->SetScrollByT(0.0f);
    }
    ClipItemsToWindow();
}

void HowToPlayPage::GoToPage(const std::string& pageRef) {
    for (int c = 0; c < GetNumberOfCategories(); ++c)
        for (int p = 0; p < GetPagesInCategory(c); ++p)
            if (const HowToPlayInfoSection* s = SectionAt(c, p); s && s->m_jumpToReference == pageRef)
                ShowPage(c, p, true);
}

// Only records the indices, which Refresh reads at its end, so the call must come before the book
// is built to affect its first page. If several pages share the reference, the last one is kept.
void HowToPlayPage::SetStartPage(const std::string& pageRef) {
    for (int c = 0; c < GetNumberOfCategories(); ++c)
        for (int p = 0; p < GetPagesInCategory(c); ++p)
            if (const HowToPlayInfoSection* s = SectionAt(c, p); s && s->m_jumpToReference == pageRef) {
                m_startCategory = c;
                m_startPage = p;
            }
}

// Returns the first page with this reference, in category order, or null when there is none. Null
// entries are stepped over.
HowToPlayInfoSection* HowToPlayPage::GetPage(const std::string& pageRef) const {
    for (int c = 0; c < GetNumberOfCategories(); ++c)
        for (int p = 0; p < GetPagesInCategory(c); ++p)
            if (const HowToPlayInfoSection* s = SectionAt(c, p); s && s->m_jumpToReference == pageRef)
                return SectionAt(c, p);
    return nullptr;
}
