// The how-to-play book: the list of page buttons, grouped by category, and the items of the page
// showing. It can open at a page named by a jump reference, and pages link to one another.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class HowToPlayAllPages;
class HowToPlayInfoSection;
class HowToPlaySectionButton;
class ScrollableArea;
class TextSetter;
class VerticalLayout;

class HowToPlayPage : public engine::Component {
public:
    static constexpr const char* c_linkKey = "howtoplay_linkbutton_see_more";
    static constexpr const char* c_categoryTitleKey = "util_formatting_x:_y";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void ShowPage(int category, int page, bool jumpScroller);
    void GoToPage(const std::string& pageRef);
    // Where the book opens when it is built; a reference no page has leaves it where it was.
    void SetStartPage(const std::string& pageRef);
    HowToPlayInfoSection* GetPage(const std::string& pageRef) const;
    int GetCurrentCategory() const { return m_currentCategory; }
    int GetCurrentPage() const { return m_currentPage; }
    int GetNumberOfCategories() const;
    int GetPagesInCategory(int category) const;
    void Clear();

    const HowToPlayInfoSection* GetShowingPage() const { return m_currentlyShowingPage; }
    const std::vector<engine::Handle<HowToPlaySectionButton>>& GetButtons() const { return m_allButtons; }
    const std::vector<engine::Handle<engine::GameObject>>& GetItems() const { return m_currentlyCreatedPageItems; }
    static ProcessedStringPtr LanguageText(const std::string& key);

    engine::Template* m_categoryTitle = nullptr;
    engine::Template* m_pageButton = nullptr;
    engine::Template* m_sectionItemImage = nullptr;
    engine::Template* m_sectionItemTitle = nullptr;
    engine::Template* m_sectionItemParagraph = nullptr;
    engine::Template* m_sectionItemBulletPoint = nullptr;
    engine::Template* m_sectionItemIconPoint = nullptr;
    engine::Template* m_sectionItemLink = nullptr;
    engine::Handle<VerticalLayout> m_categoryVerticalLayout;
    engine::Handle<VerticalLayout> m_sectionItemVerticalLayout;
    engine::Handle<ScrollableArea> m_scrollableAreaCategory;
    engine::Handle<ScrollableArea> m_scrollableAreaSectionItems;
    HowToPlayAllPages* m_allPages = nullptr;
    engine::Handle<TextSetter> m_titleText;

private:
    engine::GameObject* Create(engine::Template* from, VerticalLayout* layout);
    HowToPlayInfoSection* SectionAt(int category, int page) const;
    void DestroyItems();
    void RefreshSize();
    // Shows the items lying wholly inside the page's scroll window and hides the rest.
    void ClipItemsToWindow();

    std::vector<engine::Handle<HowToPlaySectionButton>> m_allButtons;
    std::vector<engine::Handle<engine::GameObject>> m_currentlyCreatedPageItems;
    std::map<const HowToPlaySectionButton*, int> m_allButtonRefs;
    int m_startCategory = 0;
    int m_startPage = 0;
    bool m_isRefreshing = false;
    int m_currentCategory = 0;
    int m_currentPage = 0;
    int m_totalNum = 0;
    engine::Handle<ScrollableArea> m_clippedBy;  // the area whose scrolling clips the items
    engine::SubscriptionId m_scrolledSubscription = 0;
    HowToPlayInfoSection* m_currentlyShowingPage = nullptr;
};
