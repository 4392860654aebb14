// The pause menu at the shipped home base: the options button and the pad's Start open it over a
// stopped hub, and the return to the main menu saves the campaign first.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"
#include "engine/input/GamepadMapping.h"
#include "engine/text/Utf16.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/frontend/howtoplay/HowToPlayAllPages.h"
#include "game/frontend/howtoplay/HowToPlayImageRefSet.h"
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"
#include "game/frontend/howtoplay/HowToPlayItemDisplay.h"
#include "game/frontend/howtoplay/HowToPlayPage.h"
#include "game/frontend/howtoplay/HowToPlaySectionButton.h"
#include "game/frontend/pause/NavigationBar.h"
#include "game/frontend/pause/PauseMenuPopup.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/buttons/TabDisplayButtons.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

// Drives the pause menu through the same buttons, pad axes, wheel and touches that a player uses,
// then reads the result back from the menu popup and its help book. Each test first brings the hub
// to rest in an area, because before that there is neither an area nor a help page belonging to
// it. Input is either a direct click on a selectable or a script queued on the input system and
// played out frame by frame. The time scale, the log and the controller type are shared state that
// the tests check or put back.
class HomeBasePauseMenu : public FreshCampaignFixture {
protected:
    // The input system is made in the constructor body, when the base fixture has its runtime and
    // the script member exists, since it needs both.
    HomeBasePauseMenu() : FreshCampaignFixture("home-base-pause") {
        input = std::make_unique<engine::InputSystem>(*runtime, &script);
    }

    // Returns void because gtest's ASSERT macros leave the enclosing function with a plain return.
    // The wait is limited to 3600 frames, and the two further seconds let the hub settle before
    // anything is pressed.
    void OpenBaseAfterCutscene() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        auto atArea = [] {
            BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            BattleStationNavigation* navigation = BattleStationNavigation::Instance();
            return flow && !flow->GetCutscene() && navigation && navigation->GetCurrentArea();
        };
        for (int frame = 0; frame < 30 * 120 && !atArea(); ++frame) runtime->Step(c_frame);
        ASSERT_TRUE(atArea()) << *failure;
        Seconds(2.0f);
    }
    // Looks the popup up again on each call rather than keeping a pointer. The result is null when
    // there is no popup manager, no active popup, or an active popup that is not the pause menu,
    // so it also answers whether the menu is open.
    static PauseMenuPopup* Menu() {
        auto* popups = OstervaineCommon::UIPopupManager::Instance();
        OstervaineCommon::UIPopUp* popup = popups ? popups->ActivePopup() : nullptr;
        return popup ? popup->GetGameObject().GetComponent<PauseMenuPopup>() : nullptr;
    }
    static void Click(UISelectable* selectable) {
        ASSERT_NE(selectable, nullptr);
        selectable->DoOnClick();
    }
    // A null setter and a setter of another kind both give an empty string, since the cast yields
    // null for each. A wrong text therefore shows up as a failed comparison and not as a crash.
    static std::string TextOf(TextSetter* setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    static std::string TextUnder(engine::GameObject& object) {
        auto* mesh = object.GetComponentInChildren<MultiFontTextMesh>(true);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    // Uses EXPECT with an explicit return because ASSERT cannot be used in a function that returns
    // a value. Callers must check the result for null, which also covers a menu that did not open.
    HowToPlayPage* OpenHelp() {
        engine::GameObject* help = engine::GameObject::Find("HelpButton");
        EXPECT_NE(help, nullptr);
        if (help == nullptr) return nullptr;
        help->GetComponent<UISelectable>()->DoOnClick();
        Seconds(0.5f);
        return Menu() ? Menu()->GetHowToPlayPage() : nullptr;
    }
    // Declared before the input system, which was given its address: members are destroyed in
    // reverse order, so the input system goes first.
    engine::InputScript script;
    std::unique_ptr<engine::InputSystem> input;

    // Returns the messages and not just a count, so that comparing with an empty vector prints
    // what was logged when it fails.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
};

TEST_F(HomeBasePauseMenu, TheOptionsButtonPausesTheHubAndTheReturnSavesTheCampaignBeforeTheMainMenu) {
    OpenBaseAfterCutscene();
    const std::filesystem::path slot = dataDir / SaveDataContainer::GetSlotFilename(0);
    ASSERT_TRUE(std::filesystem::exists(slot));
    // The existence check comes first because last_write_time throws for a missing file.
    const auto slotBefore = std::filesystem::last_write_time(slot);

    engine::GameObject* button = engine::GameObject::Find("OptionsButton");
    ASSERT_NE(button, nullptr);
    Click(button->GetComponent<UISelectable>());
    Seconds(0.5f);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    // Crew details belong to a mission: refused here, its tab stays where it was.
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    EXPECT_NE(Menu()->m_tabButtons->GetCurrentIndex(), static_cast<int32_t>(PauseMenuPages::Page::CrewDetails));
    ASSERT_NE(Menu()->m_crewDetailsButton.Get(), nullptr);
    EXPECT_FALSE(Menu()->m_crewDetailsButton->GetActiveSelf()) << "and its tab button is hidden";

    Click(Menu()->m_returnToMainMenuButton.Get());
    ASSERT_TRUE(Menu()->m_confirmMainMenuHierarchy->GetActiveSelf());
    Click(Menu()->m_confirmReturnToMenu.Get());
    // No frame is stepped between the click and this check, so the save has to happen within the
    // click itself and not at some later point of the scene change.
    EXPECT_GT(std::filesystem::last_write_time(slot), slotBefore) << "the campaign is saved before leaving";
    // Leaving takes a scene change, which gets up to 900 frames. The further second after it gives
    // the hub time to be torn down before its instance is checked.
    for (int frame = 0; frame < 30 * 30 && !engine::GameObject::Find("MainMenu"); ++frame) runtime->Step(c_frame);
    ASSERT_NE(engine::GameObject::Find("MainMenu"), nullptr);
    Seconds(1.0f);
    EXPECT_EQ(BattleStationGameFlow::Instance(), nullptr) << "the hub is gone";
    // The menu stopped time at zero; the main menu must not inherit that.
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBasePauseMenu, TheHelpButtonOpensTheBookAtTheCurrentAreasPageAndNamesTheArea) {
    OpenBaseAfterCutscene();
    BattleStationArea* area = BattleStationNavigation::Instance()->GetCurrentArea();
    ASSERT_NE(area, nullptr);
    // Taken from the area itself, so the expected label and title follow whichever area the hub
    // starts in.
    const std::string areaName = engine::Utf16::ToUtf8(area->GetNamedText()->GetString());
    engine::GameObject* help = engine::GameObject::Find("HelpButton");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(TextUnder(*help), "Help: " + areaName);
    ASSERT_EQ(help->GetComponentInParent<NavigationBar>()->GetCurrentHowToPlayJumpRef(), area->GetHowToPlayRef());

    HowToPlayPage* book = OpenHelp();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    EXPECT_EQ(Menu()->m_tabButtons->GetCurrentIndex(), static_cast<int32_t>(PauseMenuPages::Page::HowToPlay));
    ASSERT_NE(book->GetShowingPage(), nullptr);
    EXPECT_EQ(book->GetShowingPage()->m_jumpToReference, area->GetHowToPlayRef());
    // A page of a category with a header carries the category's name.
    EXPECT_EQ(TextOf(book->m_titleText.Get()), "Home base: " + areaName);
    EXPECT_FALSE(book->GetItems().empty());
    // Checks both directions: a highlighted button must belong to the page showing, and exactly
    // one button may be highlighted.
    size_t highlighted = 0;
    for (const auto& button : book->GetButtons())
        if (button->GetSelectable()->IsHighlighted()) {
            ++highlighted;
            EXPECT_EQ(button->GetSection(), book->GetShowingPage());
        }
    EXPECT_EQ(highlighted, 1u);

    // Pressing the button of the page showing changes nothing.
    const std::vector<engine::Handle<engine::GameObject>> items = book->GetItems();
    for (const auto& button : book->GetButtons())
        if (button->GetSection() == book->GetShowingPage()) button->GetSelectable()->DoOnClick();
    ASSERT_EQ(book->GetItems().size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(book->GetItems()[i].Get(), items[i].Get());

    // The first page has no category header: its title has no prefix. Its link leads to the
    // mission basics and is labelled with that page's title.
    book->GoToPage("howtoplay_welcome");
    EXPECT_EQ(TextOf(book->m_titleText.Get()), "Welcome aboard");
    StandardButton* link = nullptr;
    for (const auto& item : book->GetItems())
        if (auto* display = item->GetComponent<HowToPlayItemDisplay>(); display && display->m_linkButton)
            link = display->m_linkButton.Get();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(TextUnder(link->GetGameObject()), "See also: Mission basics");
    Seconds(0.1f);
    link->DoOnClick();
    EXPECT_EQ(book->GetShowingPage()->m_jumpToReference, "howtoplay_mission_basics");

    // The mission basics show the generated picture of the mouse (no controller in use), and the
    // page, longer than its window, scrolls by the wheel and by a drag that starts on an item.
    engine::Renderer* picture = nullptr;
    for (const auto& item : book->GetItems())
        if (auto* display = item->GetComponent<HowToPlayItemDisplay>(); display && display->m_imageRenderer)
            picture = display->m_imageRenderer.Get();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetMaterial(), nullptr);
    const engine::Texture* shown = picture->GetMaterial()->GetTexture(engine::Material::MainTextureID());
    ASSERT_NE(shown, nullptr);
    // The index relies on the page's content: the picture is the third item of the mission basics.
    // Moving items on that page means changing it here.
    const HowToPlayImageRefSet* pictures = book->GetShowingPage()->m_allItems[2].m_imageRef;
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(shown, pictures->GetTexture());
    EXPECT_EQ(shown->GetWidth(), 320);
    // A PlayStation pad in use: the page, shown again, has that pad's picture.
    ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::PS4);
    // Goes to another page and back so that the items are made again while the pad is set. The
    // type is put back before the picture is checked, which shows that the choice is made when the
    // page is shown and not when it is read.
    book->GoToPage("howtoplay_welcome");
    book->GoToPage("howtoplay_mission_basics");
    ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
    // The items were rebuilt, so the earlier renderer pointer must not be used any more. Clearing
    // it also makes the assertion below fail if the new page has no picture.
    picture = nullptr;
    for (const auto& item : book->GetItems())
        if (auto* display = item->GetComponent<HowToPlayItemDisplay>(); display && display->m_imageRenderer)
            picture = display->m_imageRenderer.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetMaterial()->GetTexture(engine::Material::MainTextureID()), pictures->m_ps4ControllerTexture);
    EXPECT_NE(pictures->m_ps4ControllerTexture, pictures->m_defaultOrMouseKeyboardTexture);
    ScrollableArea* pageScroll = book->m_scrollableAreaSectionItems.Get();
    ASSERT_NE(pageScroll, nullptr);
    // A page that fits its window would have a scroll length of zero, and none of the scroll
    // checks below could then mean anything.
    ASSERT_GT(pageScroll->GetScrollLength(), 0.0f);
    EXPECT_EQ(pageScroll->GetCurrentScroll(), 0.0f);
    // Of the cameras that are active and draw layer 9 (mask bit 512), the one with the greatest
    // depth is taken. Its projection turns item positions into the screen points used for the
    // wheel and the drag.
    const engine::Camera* camera = nullptr;
    {
        std::vector<engine::Camera*> cameras;
        runtime->FindObjectsOfType(cameras);
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().IsActiveInHierarchy() && (c->GetCullingMask() & (1 << 9)) &&
                (camera == nullptr || c->GetDepth() > camera->GetDepth()))
                camera = c;
    }
    ASSERT_NE(camera, nullptr);
    // The right stick, held down for a few frames.
    script.Axis(engine::GamepadAxis::RightY, 0.8f).Wait(4).Axis(engine::GamepadAxis::RightY, 0.0f).Wait(1);
    while (!script.IsFinished()) runtime->Step(1.0f / 30.0f);
    EXPECT_GT(pageScroll->GetCurrentScroll(), 0.0f) << "the right stick scrolls the page";
    // Back to the top, so that the next input starts from zero and any movement is its own.
    pageScroll->SetScrollByT(0.0f);
    // The mouse wheel, though the hub runs on the controller stack: a notch down over the page
    // scrolls it, the same notch beside the window does not.
    {
        // A point 40 units right of and 10 below the first item's position, in screen coordinates.
        // It holds only for the present scroll position, because the items move with the page.
        const engine::Vector3 over = camera->WorldToScreenPoint(book->GetItems().front()->GetTransform().GetPosition() +
                                                                engine::Vector3{40, -10, 0});
        // The pointer goes to the corner of the screen first. This half of the check runs while
        // the scroll is still zero, so a wheel that ignored the pointer would be noticed.
        script.MouseMove({1.0f, 1.0f}).Scroll({0, -1}).Wait(2);
        while (!script.IsFinished()) runtime->Step(1.0f / 30.0f);
        EXPECT_EQ(pageScroll->GetCurrentScroll(), 0.0f) << "the wheel away from the page";
        script.MouseMove({over.x, over.y}).Scroll({0, -1}).Wait(2);
        while (!script.IsFinished()) runtime->Step(1.0f / 30.0f);
        EXPECT_GT(pageScroll->GetCurrentScroll(), 0.0f) << "the wheel over the page scrolls it";
        pageScroll->SetScrollByT(0.0f);
    }
    const engine::Vector3 from = camera->WorldToScreenPoint(book->GetItems().front()->GetTransform().GetPosition() +
                                                            engine::Vector3{40, -10, 0});
    script.TouchDown(0, {from.x, from.y}).Wait(1);
    // Six moves of 30 pixels, one a frame, carry the finger 180 pixels along y. Spreading them
    // over frames makes it a drag and not a single jump.
    for (int step = 1; step <= 6; ++step) script.TouchMove(0, {from.x, from.y + 30.0f * step}).Wait(1);
    script.TouchUp(0).Wait(2);
    while (!script.IsFinished()) runtime->Step(1.0f / 30.0f);
    EXPECT_GT(pageScroll->GetCurrentScroll(), 0.0f) << "a drag on an item scrolls the page";
    EXPECT_LE(pageScroll->GetCurrentScroll(), pageScroll->GetScrollLength());
    EXPECT_EQ(book->GetShowingPage()->m_jumpToReference, "howtoplay_mission_basics") << "the drag pressed nothing";
    // Items out of the window hide and take no touches: the link below shows only scrolled down,
    // from the moment of the scroll (a tap later in that frame must not find a hidden item).
    auto* lastItem = book->GetItems().back()->GetComponent<HowToPlayItemDisplay>();
    auto* firstItem = book->GetItems().front()->GetComponent<HowToPlayItemDisplay>();
    pageScroll->SetScrollByT(0.0f);
    // No frame is stepped after setting the scroll, so hiding the item, its collider and its link
    // has to be done by the scroll call itself. Zero is the top of the page and one is the bottom.
    EXPECT_FALSE(lastItem->IsShownInWindow());
    EXPECT_FALSE(lastItem->m_boxCollider->IsEnabled());
    EXPECT_FALSE(lastItem->m_linkButton->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(firstItem->IsShownInWindow());
    pageScroll->SetScrollByT(1.0f);
    EXPECT_TRUE(lastItem->IsShownInWindow());
    EXPECT_TRUE(lastItem->m_linkButton->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(firstItem->IsShownInWindow());

    // Every page of the book shows its own picture, the one for the pad in use.
    ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::XBOX);
    std::set<const engine::Texture*> seen;
    int pages = 0;
    for (int category = 0; category < book->GetNumberOfCategories(); ++category)
        for (int page = 0; page < book->GetPagesInCategory(category); ++page, ++pages) {
            book->ShowPage(category, page, true);
            const HowToPlayInfoSection* showing = book->GetShowingPage();
            ASSERT_NE(showing, nullptr);
            // This loop and the one over the displayed items both keep the last picture they find,
            // so on a page with several pictures they still compare the same one.
            const HowToPlayImageRefSet* set = nullptr;
            for (const auto& item : showing->m_allItems)
                if (item.m_itemType == HowToPlayInfoSection::ItemType::Image) set = item.m_imageRef;
            ASSERT_NE(set, nullptr) << showing->m_jumpToReference << " names no picture";
            const engine::Texture* drawn = nullptr;
            for (const auto& item : book->GetItems())
                if (auto* display = item->GetComponent<HowToPlayItemDisplay>(); display && display->m_imageRenderer)
                    drawn = display->m_imageRenderer->GetMaterial()->GetTexture(engine::Material::MainTextureID());
            ASSERT_NE(drawn, nullptr) << showing->m_jumpToReference << " shows no picture";
            EXPECT_EQ(drawn, set->m_xboxControllerTexture) << showing->m_jumpToReference;
            // Rules out a pad picture that is merely the mouse picture under another name.
            EXPECT_NE(drawn, set->m_defaultOrMouseKeyboardTexture) << showing->m_jumpToReference;
            seen.insert(drawn);
        }
    // The controller type is static and outlives this test, so it is put back for whatever runs
    // next in the process.
    ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
    EXPECT_GE(pages, 9);
    // The set drops duplicates: with nine pages, two sharing a texture would leave eight entries.
    EXPECT_EQ(seen.size(), static_cast<size_t>(pages)) << "each page has a picture of its own";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBasePauseMenu, TheBookLeavesOutConsoleItemsKeepsBrokenLinksAndIgnoresUnknownJumps) {
    OpenBaseAfterCutscene();
    HowToPlayPage* book = OpenHelp();
    ASSERT_NE(book, nullptr);
    using Item = HowToPlayInfoSection::HowToPlaySectionItem;
    using Type = HowToPlayInfoSection::ItemType;
    // Both sections and the page list below live on this function's stack, and the list refers to
    // the sections by address. The book must let go of them before the test ends.
    HowToPlayInfoSection first, consoleOnly;
    first.m_titleText = "howtoplay_page_welcome_title";
    first.m_jumpToReference = "first";
    first.m_allItems = {Item{Type::LinkButton, false, "", nullptr, "", "no_such_page"}};
    consoleOnly.m_titleText = "base_area_mess_hall";
    consoleOnly.m_jumpToReference = "console";
    // The second field marks an item as console-only. The unmarked paragraph after the marked one
    // tells a cut from a filter: a filter would leave two items, the cut leaves one.
    consoleOnly.m_allItems = {Item{Type::Paragraph, false, "howtoplay_intro", nullptr, "", ""},
                              Item{Type::Paragraph, true, "howtoplay_intro", nullptr, "", ""},
                              Item{Type::Paragraph, false, "howtoplay_intro", nullptr, "", ""}};
    HowToPlayAllPages pages;
    pages.m_allCategories = {
        HowToPlayAllPages::CategoryHeading{"howtoplay_category_base", {&first, &consoleOnly}, false}};
    book->m_allPages = &pages;
    // The start page is looked up by reference in the pages just assigned, so the assignment comes
    // first, and Refresh then shows it.
    book->SetStartPage("first");
    book->Refresh();

    // A link to a page that does not exist keeps the template's label and leads nowhere.
    ASSERT_EQ(book->GetShowingPage(), &first);
    ASSERT_EQ(book->GetItems().size(), 1u);
    auto* link = book->GetItems().front()->GetComponent<HowToPlayItemDisplay>()->m_linkButton.Get();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(TextUnder(link->GetGameObject()), "See more");
    Seconds(0.1f);
    link->DoOnClick();
    EXPECT_EQ(book->GetShowingPage(), &first);

    // Items from the first console-only one on are left out.
    book->GoToPage("console");
    EXPECT_EQ(book->GetShowingPage(), &consoleOnly);
    EXPECT_EQ(book->GetItems().size(), 1u);
    EXPECT_EQ(TextOf(book->m_titleText.Get()), "Mess Hall") << "no header, no prefix";

    // An unknown start page keeps the previous one.
    book->SetStartPage("no_such_page");
    book->Refresh();
    EXPECT_EQ(book->GetShowingPage(), &first);
    // Detaches the local pages while they still exist, and the Refresh shows that a book without
    // pages is accepted.
    book->m_allPages = nullptr;
    book->Refresh();
}

}  // namespace
