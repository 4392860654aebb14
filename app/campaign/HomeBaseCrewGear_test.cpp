// The shipped home base's crew gear area: the crew list of small cards, the member stepping forward
// with the large card, and the character editor whose name change is saved once.
#include <cmath>
#include <set>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/campaign/gear/CrewGearFigurePreview.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/appearance/CharacterPreviewFlashes.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/EditCharacterPopup.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/gear/CrewGearBrowserPanel.h"
#include "game/campaign/gear/CrewGearCategorySelectButton.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearItemButton.h"
#include "game/campaign/gear/CrewGearItemDetailsDisplay.h"
#include "game/campaign/gear/CrewGearListPopulator.h"
#include "game/campaign/gear/CrewGearPresetButton.h"
#include "game/campaign/gear/CrewGearPresetDetailsDisplay.h"
#include "game/campaign/gear/CrewGearPresetListPopulator.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/campaign/gear/CurrencyCounterDisplay.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/interface/buttons/TextEditorButton.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/UIScreenManager.h"

namespace {

// Runs a fresh campaign's home base by hand, one step at a time, and works the crew gear screen
// through the same button objects a player would press. OpenCrewGear comes first in every test: it
// leaves the screen, its crew list and its info panel in three shared pointers. The tests then
// click, step the runtime where the interface needs a frame, and compare four views of the result:
// the widgets, the campaign's save data in memory, the slot file on disk and the log. Two further
// fixtures build on this one, for buying gear and for the mouse wheel.
class HomeBaseCrewGear : public FreshCampaignFixture {
protected:
    HomeBaseCrewGear() : FreshCampaignFixture("home-base-crew-gear") {}

    // The base open after its cutscene, the research that opens the crew gear area earned and the
    // area shown.
    void OpenCrewGear(int recruitsToAdd = 0) {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        // Both singletons may still be null while the base loads, so each is checked before use. A
        // running cutscene also counts as not arrived, even when the navigation already has a
        // current area.
        auto atArea = [] {
            BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            BattleStationNavigation* navigation = BattleStationNavigation::Instance();
            return flow && !flow->GetCutscene() && navigation && navigation->GetCurrentArea();
        };
        // Nothing advances between steps, so the wait is a loop of at most 3600 steps that stops
        // early once the area is there. The assertion after it tells arrival from running out of
        // steps.
        for (int frame = 0; frame < 30 * 120 && !atArea(); ++frame) runtime->Step(c_frame);
        ASSERT_TRUE(atArea()) << *failure;
        campaign_context::CurrentSave()->ModifyResearch(100);
        SaveData* save = campaign_context::CurrentSave();
        // Extra recruits take the first member's primary role, which is certain to exist in this
        // campaign. With the default of 0 the loop adds nobody and the crew stays as the new
        // campaign made it.
        const std::string role = save->GetAllCrew().front()->GetRolePrimary()->GetRoleType();
        for (int i = 0; i < recruitsToAdd; ++i)
            save->AddCrewMember(
                CrewMemberData::NormalToUltraRare(*CrewMemberServices::Find()->GetCrewRole(role), false));
        // The refresh comes after the research and the recruits are added and before GoToArea, so
        // the navigation has been told of the new state by the time the area is asked for.
        BattleStationNavigation::Instance()->Refresh();
        engine::GameObject* area = engine::GameObject::Find("CrewGear");
        ASSERT_NE(area, nullptr);
        BattleStationNavigation::Instance()->GoToArea(area->GetComponent<BattleStationArea>());
        screen = Screen();
        ASSERT_NE(screen, nullptr);
        // The screen is found before it is active; moving to the area is what turns it on. The
        // loop gives it up to 300 steps, and the panels are only taken from it afterwards.
        for (int frame = 0; frame < 30 * 10 && !screen->GetGameObject().IsActiveInHierarchy(); ++frame)
            runtime->Step(c_frame);
        ASSERT_TRUE(screen->GetGameObject().IsActiveInHierarchy());
        list = screen->m_crewSelectList.Get();
        info = screen->m_crewmemberInfoPanel.Get();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(info, nullptr);
    }
    static CrewGearScreenController* Screen() {
        // Goes through the parent's transform to reach the screen, because it is wanted while its
        // object is still inactive. Gives null if the parent or the child is not there.
        engine::GameObject* screens = engine::GameObject::Find("Screens");
        engine::Transform* node = screens ? screens->GetTransform().Find("CrewGearScreen") : nullptr;
        return node ? node->GetGameObject().GetComponent<CrewGearScreenController>() : nullptr;
    }
    // Gives the string a text widget holds, as UTF-8, so it can be compared with the save's names.
    // An empty handle or another kind of text setter fails the cast and gives an empty string, so
    // a comparison with a real name fails rather than crashes.
    static std::string Shown(const engine::Handle<TextSetter>& text) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(text.Get());
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : "";
    }
    // Reads the whole slot file in binary mode, so two reads can be compared byte for byte to tell
    // whether anything was written. A file that cannot be opened reads as an empty string.
    std::string SlotText() const {
        std::ifstream in(dataDir / SaveDataContainer::GetSlotFilename(0), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Returns the messages rather than a count, so that comparing with an empty vector prints the
    // offending lines when a test fails.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    // None of the three is owned here: they point into the loaded scene, are null until
    // OpenCrewGear has filled them, and are good only while that scene's objects live.
    CrewGearScreenController* screen = nullptr;
    BattleStationCrewSelectList* list = nullptr;
    BattleStationCrewInfoPanel* info = nullptr;
};

TEST_F(HomeBaseCrewGear, TheCrewListShowsEveryMemberInOrderAndAPickedMemberStepsForwardWithTheirCard) {
    OpenCrewGear();
    auto& crew = campaign_context::CurrentSave()->GetAllCrew();
    ASSERT_EQ(list->GetAllPanels().size(), crew.size());
    // Panels and crew are matched by position, so this also fixes the order. The number shown
    // counts from one: the panel at index 0 must read "1".
    for (size_t i = 0; i < crew.size(); ++i) {
        BattleStationCrewPanel* panel = list->GetAllPanels()[i].Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetCrewMember(), crew[i].get());
        EXPECT_EQ(Shown(panel->m_nameTextMesh), crew[i]->GetSecondName());
        EXPECT_EQ(Shown(panel->m_indexText), std::to_string(i + 1));
        EXPECT_FALSE(panel->IsHighlighted());
    }
    EXPECT_FALSE(info->GetGameObject().GetActiveSelf()) << "no card before a member is picked";

    CrewMemberData* second = crew[1].get();
    // The click is handled at once: the chosen member, the highlights and the card are all checked
    // without a step in between.
    list->GetAllPanels()[1]->GetSelectable()->DoOnClick();
    EXPECT_EQ(screen->GetCrewMemberData(), second);
    EXPECT_TRUE(list->GetAllPanels()[1]->IsHighlighted());
    EXPECT_FALSE(list->GetAllPanels()[0]->IsHighlighted());
    ASSERT_TRUE(info->GetGameObject().GetActiveSelf());
    EXPECT_EQ(info->GetCurrentCrewMember(), second);
    EXPECT_EQ(Shown(info->m_secondName[0]), second->GetSecondName());
    // A fresh recruit is at the first level with the second role still to come.
    EXPECT_EQ(Shown(info->m_primarySkillLevelText), "1");
    EXPECT_TRUE(info->m_secondarySkillLockedHierarchy->GetActiveSelf());
    // Any digit will do here. The test asks that an unlock level is named, not which one, so
    // rebalancing the level does not break it.
    EXPECT_NE(Shown(info->m_secondarySkillUnlocksAtText).find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(Shown(info->m_primarySkillText).find("***"), std::string::npos);

    // The member walks to the front of the line-up.
    const engine::Transform* focus = screen->m_movementArea->GetFocusPosition();
    // The avatar is looked up from the save's record through the spawner's link, which ties the
    // member picked in the list to the figure that has to walk.
    CharacterAvatar* avatar = BattleStationCrewSpawner::Instance()->GetCrewLinkFor(*second)->m_spawnedAvatar.Get();
    ASSERT_NE(avatar, nullptr);
    Seconds(20.0f);  // from the far end of the deck
    // Distance is measured on the ground only, leaving out height, and compared squared to spare a
    // root. A gap of 0.3 by 0.3 gives 0.18, under the limit of 0.25; 0.4 by 0.4 gives 0.32 and
    // fails.
    const auto gap = avatar->GetGameObject().GetTransform().GetPosition() - focus->GetPosition();
    EXPECT_LT(gap.x * gap.x + gap.z * gap.z, 0.5f * 0.5f)
        << avatar->GetGameObject().GetTransform().GetPosition().x << " "
        << avatar->GetGameObject().GetTransform().GetPosition().z;

    // Selecting null is how a pick is undone: the screen's member and the card must both go, again
    // without a step.
    list->SelectCrew(nullptr);
    EXPECT_EQ(screen->GetCrewMemberData(), nullptr);
    EXPECT_FALSE(info->GetGameObject().GetActiveSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseCrewGear, ANameChangedInTheEditorIsSavedOnceAndShownOnTheCardAndInTheList) {
    OpenCrewGear();
    CrewMemberData* first = campaign_context::CurrentSave()->GetAllCrew()[0].get();
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    runtime->Step(c_frame);  // the card shown starts
    ASSERT_FALSE(info->m_editButtons.empty());
    info->m_editButtons[0]->DoOnClick();
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    EditCharacterPopup* editor = nullptr;
    // The popup need not be there on the frame of the click, and the active one might be of
    // another kind, for which the component lookup gives null. The loop goes on until an editor is
    // found or 150 steps have passed.
    for (int frame = 0; frame < 30 * 5 && !editor; ++frame) {
        runtime->Step(c_frame);
        if (OstervaineCommon::UIPopUp* popup = popups->ActivePopup())
            editor = popup->GetGameObject().GetComponent<EditCharacterPopup>();
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetNewSecondName(), first->GetSecondName());
    const auto slot = dataDir / SaveDataContainer::GetSlotFilename(0);
    // The file's time is taken before the name is set. Later checks need it twice: it must move
    // once for the save, then stay put for a further second.
    const auto before = std::filesystem::last_write_time(slot);
    // The blanks around the name are deliberate: the record, the card and the list must all show
    // "Okafor" with the two leading spaces and the trailing one gone.
    editor->SetSecondName("  Okafor ");
    editor->SaveAndClose();
    // Closing takes time as well, so the test waits for the popup to leave. The extra step after
    // it gives the card and the list a frame to take up the new name before they are read.
    for (int frame = 0; frame < 30 * 5 && popups->ActivePopup(); ++frame) runtime->Step(c_frame);
    ASSERT_EQ(popups->ActivePopup(), nullptr);
    runtime->Step(c_frame);
    EXPECT_EQ(first->GetSecondName(), "Okafor");
    EXPECT_EQ(Shown(info->m_secondName[0]), "Okafor");
    EXPECT_EQ(Shown(list->GetAllPanels()[0]->m_nameTextMesh), "Okafor");
    const auto after = std::filesystem::last_write_time(slot);
    EXPECT_GT(after, before);
    EXPECT_NE(SlotText().find("Okafor"), std::string::npos);
    Seconds(1.0f);
    EXPECT_EQ(std::filesystem::last_write_time(slot), after) << "one save, not one a frame";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The shipped editor's controller links: the hair-colour row steps down into the facial-hair row
// while it can be used, and past it to the first-name field on a body with too few beards.
TEST_F(HomeBaseCrewGear, TheEditorsControllerLinksSkipTheFacialHairRowsWhileTheyAreUnusable) {
    OpenCrewGear();
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    runtime->Step(c_frame);
    ASSERT_FALSE(info->m_editButtons.empty());
    info->m_editButtons[0]->DoOnClick();
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    EditCharacterPopup* editor = nullptr;
    for (int frame = 0; frame < 30 * 5 && !editor; ++frame) {
        runtime->Step(c_frame);
        if (OstervaineCommon::UIPopUp* popup = popups->ActivePopup())
            editor = popup->GetGameObject().GetComponent<EditCharacterPopup>();
    }
    ASSERT_NE(editor, nullptr);
    // The two lists are parallel: the source at index i leads down to the target at the same
    // index. The loop below reads both by one index, so their sizes are pinned first.
    ASSERT_EQ(editor->m_facialHairDownChangeSource.size(), 2u);
    ASSERT_EQ(editor->m_facialHairDownChangeTarget.size(), 2u);
    const engine::Vector2 down{0.0f, -1.0f};
    // Both kinds of body have to be met for the test to mean anything. The loop stops as soon as
    // both flags are set and tries at most eight bodies, so it does not depend on which body the
    // first member has.
    bool sawEditable = false, sawLocked = false;
    for (int body = 0; body < 8 && !(sawEditable && sawLocked); ++body) {
        for (size_t i = 0; i < 2; ++i) {
            UISelectable* source = editor->m_facialHairDownChangeSource[i].Get();
            ASSERT_NE(source, nullptr);
            // The expected link depends on the body now shown: with beards usable, down leads to
            // the paired facial-hair control; without, both sources lead to the same first-name
            // button.
            if (editor->IsFacialHairEditable())
                EXPECT_EQ(source->GetHint(down), editor->m_facialHairDownChangeTarget[i].Get()) << "body " << body;
            else
                EXPECT_EQ(source->GetHint(down), editor->m_firstNameButton.Get()) << "body " << body;
        }
        (editor->IsFacialHairEditable() ? sawEditable : sawLocked) = true;
        // Moves on to the next body and steps once, so the links are read again only after the
        // editor has had a frame with it.
        editor->m_body->m_nextButton->DoOnClick();
        runtime->Step(c_frame);
    }
    EXPECT_TRUE(sawEditable && sawLocked) << "the shipped bodies include one with and one without beards";
    // Leaves by the reverting way, since the bodies were only browsed and the member is not meant
    // to change.
    editor->RevertAndClose();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

namespace {

// Adds two lookups by catalogue name for the tests that buy or preview gear. One asks what the
// list offers, the other what the member's record says is worn, which during a preview differs
// from what the figure shows.
class HomeBaseCrewGearPurchase : public HomeBaseCrewGear {
protected:
    // Gives null when the list has no button for the item. The helmet test relies on that as an
    // answer, to show that a third locked helmet is left out.
    static CrewGearItemButton* ButtonFor(CrewGearListPopulator& list, const std::string& item) {
        for (CrewGearItemButton* button : list.GetButtons())
            if (button->GetItem() && button->GetItem()->GetIdentifierName() == item) return button;
        return nullptr;
    }
    // Reads the record's equipment, not the figure. A member without an equipment set or with a
    // bare head gives an empty string, which matches no item's name.
    static std::string WornHeadgear(CrewMemberData& member) {
        CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
        CrewEquipmentCatalogueItem* item =
            gear ? gear->GetItem(CrewEquipmentCatalogueItem::CrewEquipmentType::Headgear) : nullptr;
        return item ? item->GetIdentifierName() : "";
    }
};

TEST_F(HomeBaseCrewGearPurchase, TheWholeCrewGetsANewHelmetTheCreditsCountDownAndOnlyTheNextSaveWritesIt) {
    OpenCrewGear();
    SaveData* save = campaign_context::CurrentSave();
    // ModifyCredits takes a change, not a total, so the difference is passed: a campaign holding
    // 300 gets 4700 more and lands on exactly 5000. Research is set to 200 the same way, and the
    // sums below depend on both.
    save->ModifyCredits(5000 - save->GetCredits());
    save->ModifyResearch(200 - save->GetResearch());  // the light helmet's research, not the combat helmet's
    Seconds(2.0f);                                    // the credits counter shows the new amount
    // The briefing room's sector map draws into a corner of the view: not over this area.
    auto* briefing = dynamic_cast<BriefingScreenController*>(BattleStationGameFlow::Instance()->GetBriefingScreen());
    ASSERT_TRUE(briefing && !briefing->m_mapRouteDisplay.empty());
    EXPECT_FALSE(briefing->m_mapRouteDisplay.front()->GetGameObject().IsActiveInHierarchy());
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    runtime->Step(c_frame);  // the gear panel shown starts
    ASSERT_NE(screen->m_gearSelectPanelActivate.Get(), nullptr);
    ASSERT_TRUE(screen->m_gearSelectPanelActivate->GetActiveSelf());
    auto* browser = screen->m_gearSelectPanelActivate->GetComponent<CrewGearBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    CrewGearListPopulator* items = browser->m_listPopulator.Get();
    ASSERT_NE(items, nullptr);

    // The category is picked by position and its type is checked at once, so a reordered row fails
    // here and not later in a puzzling way.
    CrewGearCategorySelectButton* headgear = browser->m_categories[1].Get();
    ASSERT_EQ(headgear->GetSelectionType(), CrewEquipmentCatalogueItem::CrewEquipmentType::Headgear);
    headgear->m_button->DoOnClick();
    runtime->Step(c_frame);
    // Unlocked headgear first, then the two locked helmets needing the least research.
    size_t lockedCount = 0;
    // With research at 200, an item asking for more than that is locked. Exactly two such buttons
    // may be listed, however many locked helmets the catalogue holds.
    for (CrewGearItemButton* button : items->GetButtons())
        if (button->GetItem()->GetResearchUnlock() > 200) ++lockedCount;
    EXPECT_EQ(lockedCount, 2u);
    CrewGearItemButton* helmet = ButtonFor(*items, "CrewEquipment_Headgear_LightHelmet");
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(ButtonFor(*items, "CrewEquipment_Headgear_CombatHelmet"), nullptr) << "the third locked one";
    // Every entry shows its gear's own icon and the badges of what it gives, from the interface sheet.
    for (CrewGearItemButton* button : items->GetButtons()) {
        const CrewEquipmentCatalogueItem* item = button->GetItem();
        engine::Material* icon = button->m_itemIcon->GetSharedMaterial();
        EXPECT_TRUE(icon && icon->GetMainTexture()) << item->GetIdentifierName() << " draws without an icon";
        const auto& badges = item->GetPropertySprites();
        // Stops at the shorter of the two lists, as an item may have more or fewer badges than the
        // button has places.
        for (size_t i = 0; i < badges.size() && i < button->m_propertySprites.size(); ++i)
            EXPECT_EQ(button->m_propertySprites[i]->GetSpriteName(), badges[i]) << item->GetIdentifierName();
    }
    for (const engine::LogLine& line : log.GetLines())
        EXPECT_EQ(line.message.find("is not in"), std::string::npos) << line.message;
    helmet->m_button->DoOnClick();
    ASSERT_EQ(browser->GetCurrentItem(), helmet->GetItem());
    auto* details = browser->m_itemDetailsDisplay.Get();
    ASSERT_TRUE(details->GetGameObject().GetActiveSelf());
    ASSERT_TRUE(details->m_notAlreadyEquippedHierarchyAll->GetActiveSelf());

    // The member's figure tries the helmet on, its head flashing, while the record keeps the old one.
    CrewMemberData* member = screen->GetCrewMemberData();
    ASSERT_NE(member, nullptr);
    // The preview lives on the figure alone. The mesh is compared by pointer with the one the
    // figure itself finds for the helmet, while the record is asked separately and must not name
    // the helmet yet.
    CharacterGraphics* figure = crew_gear_figure::FigureOf(*member);
    ASSERT_NE(figure, nullptr);
    engine::Mesh* helmetMesh = figure->FindMesh(helmet->GetItem()->GetMesh());
    ASSERT_NE(helmetMesh, nullptr);
    EXPECT_EQ(figure->m_headgearRenderer->GetSharedMesh(), helmetMesh);
    EXPECT_NE(WornHeadgear(*member), "CrewEquipment_Headgear_LightHelmet");
    auto* flashes = dynamic_cast<CharacterPreviewFlashes*>(figure->GetPreviewFlashes());
    ASSERT_NE(flashes, nullptr);
    constexpr auto kHeadgear = static_cast<int32_t>(CrewEquipmentCatalogueItem::CrewEquipmentType::Headgear);
    EXPECT_TRUE(flashes->GetCurrentFlash(kHeadgear)) << "the head flashes while previewed";

    // File, crew size and price are all taken before the purchase, as the figures to check against
    // afterwards.
    const std::string fileBefore = SlotText();
    const size_t crewSize = save->GetAllCrew().size();
    const int32_t price = helmet->GetItem()->GetPrice();
    details->m_purchaseButtonSelectableAll->DoOnClick();
    // The whole crew pays the full price per head: four members at a price of 100, say, would
    // leave 4600 of the 5000.
    EXPECT_EQ(save->GetCredits(), 5000 - static_cast<int32_t>(crewSize) * price);
    for (const auto& member : save->GetAllCrew())
        EXPECT_EQ(WornHeadgear(*member), "CrewEquipment_Headgear_LightHelmet");
    EXPECT_TRUE(details->m_alreadyEquippedHierarchyAll->GetActiveSelf());
    // The purchase stamps the controller and replaces the preview's pulse by its one-off flash.
    ControllerRumble* rumble = ControllerRumble::Instance();
    ASSERT_NE(rumble, nullptr);
    // A stamp whose timer has not yet reached its fade delay has only just been set off, which is
    // how the purchase's rumble is recognised.
    EXPECT_LT(rumble->GetRumbleMixerStamp().m_currentTimer, rumble->GetRumbleMixerStamp().m_fadeDelay);
    EXPECT_FALSE(flashes->GetCurrentFlash(kHeadgear));
    EXPECT_EQ(figure->m_headgearRenderer->GetSharedMesh(), helmetMesh);

    // The credits counter on the screen counts down to the new amount.
    CurrencyCounterDisplay* counter = nullptr;
    // The scene may hold several counters, on screens that are not showing. Only one active in the
    // hierarchy is of use, and if more than one were, the last found is taken.
    std::vector<CurrencyCounterDisplay*> counters;
    runtime->FindObjectsOfType(counters);
    for (CurrencyCounterDisplay* c : counters)
        if (c->GetGameObject().IsActiveInHierarchy()) counter = c;
    ASSERT_NE(counter, nullptr);
    // No step has run since the purchase, so the display still holds the old amount although the
    // save has the new one. The checks then fall 0.3, 0.7 and 3.7 seconds after it: before the
    // half-second delay ends, during the count and after it.
    EXPECT_EQ(counter->GetCurrentValue(), 5000);
    Seconds(0.3f);
    EXPECT_EQ(counter->GetCurrentValue(), 5000) << "half a second before it counts";
    Seconds(0.4f);
    EXPECT_LT(counter->GetCurrentValue(), 5000);
    EXPECT_GT(counter->GetCurrentValue(), save->GetCredits()) << "still counting";
    Seconds(3.0f);
    EXPECT_EQ(counter->GetCurrentValue(), save->GetCredits());

    EXPECT_EQ(SlotText(), fileBefore) << "the screen never saves";
    // The save is called for by hand, since buying changes only the data in memory. The file must
    // then differ from the copy taken before the purchase.
    SaveTypeAccess::Instance()->GetCampaignData()->Save();
    const std::string fileAfter = SlotText();
    EXPECT_NE(fileAfter, fileBefore);
    size_t helmets = 0;
    // Counts the helmet's name in the file by searching on from one past each hit. At least one
    // per member is asked for, not an exact number, which leaves room for the name to stand
    // elsewhere in the save.
    for (size_t at = fileAfter.find("CrewEquipment_Headgear_LightHelmet"); at != std::string::npos;
         at = fileAfter.find("CrewEquipment_Headgear_LightHelmet", at + 1))
        ++helmets;
    EXPECT_GE(helmets, crewSize);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseCrewGearPurchase, AnOutfitFromTheOutfitListDressesTheMemberOnceAndThenTheWholeCrew) {
    OpenCrewGear();
    SaveData* save = campaign_context::CurrentSave();
    // Credits are set high enough that price does not decide the outcome, and to a round figure
    // the later subtractions start from.
    save->ModifyCredits(20000 - save->GetCredits());
    save->ModifyResearch(1000 - save->GetResearch());  // several outfits open, the dearer ones still locked
    CrewMemberData* first = save->GetAllCrew()[0].get();
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    runtime->Step(c_frame);
    auto* browser = screen->m_gearSelectPanelActivate->GetComponent<CrewGearBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    CrewGearPresetListPopulator* outfits = browser->m_presetListPopulator.Get();
    CrewGearPresetDetailsDisplay* details = browser->m_presetDetailsDisplay.Get();
    ASSERT_NE(outfits, nullptr);
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(outfits->GetGameObject().IsActiveInHierarchy()) << "the items show first";

    browser->m_presetsButton->DoOnClick();
    runtime->Step(c_frame);
    EXPECT_TRUE(browser->IsShowingPresets());
    EXPECT_FALSE(browser->m_itemsHierarchy->GetActiveSelf());
    EXPECT_FALSE(browser->m_itemDetailsDisplay->GetGameObject().GetActiveSelf());
    // The list is the outfit rule's list, in its order, at most one locked.
    const auto expected = crew_gear::ListPresets(*save, CrewEquipmentCatalogue::Instance()->GetAllPresets());
    const std::vector<CrewGearPresetButton*> buttons = outfits->GetButtons();
    ASSERT_EQ(buttons.size(), expected.size());
    ASSERT_GE(buttons.size(), 2u);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->GetPreset(), expected[i].preset) << i;
    // Something is selected and shown; pick the first unlocked outfit the member does not wear.
    ASSERT_NE(outfits->GetCurrentlySelectedItem(), nullptr);
    ASSERT_TRUE(details->GetGameObject().GetActiveSelf());
    // Takes the first outfit that is open and not already worn in full. A locked one could not be
    // bought, and a worn one would leave nothing for the purchase to change.
    CrewGearPresetButton* chosen = nullptr;
    for (size_t i = 0; i < buttons.size() && !chosen; ++i)
        if (!expected[i].locked && !crew_gear::IsFullyEquipped(*expected[i].preset, *first)) chosen = buttons[i];
    ASSERT_NE(chosen, nullptr);
    chosen->m_button->DoOnClick();
    CrewEquipmentCataloguePreset* outfit = chosen->GetPreset();
    EXPECT_EQ(browser->GetCurrentPreset(), outfit);
    EXPECT_TRUE(chosen->IsHighlighted());
    EXPECT_EQ(Shown(details->m_titleTextSetter), outfit->GetNameTitle());
    EXPECT_TRUE(details->m_notAlreadyEquippedHierarchy->GetActiveSelf());
    EXPECT_FALSE(details->m_lockedHierarchy->GetActiveSelf());

    const std::string fileBefore = SlotText();
    // The price is worked out while the member does not yet wear the outfit, so it is the one the
    // click will charge. Sounds posted by the earlier clicks are cleared too, so the count below
    // starts from zero.
    const int32_t cost = crew_gear::CalculateCost(*save, *outfit, *first);
    audio.ClearPostedEvents();
    details->m_purchaseButtonSelectable->DoOnClick();
    EXPECT_TRUE(crew_gear::IsFullyEquipped(*outfit, *first));
    EXPECT_EQ(save->GetCredits(), 20000 - cost);
    EXPECT_TRUE(details->m_alreadyEquippedHierarchy->GetActiveSelf());
    EXPECT_TRUE(chosen->IsEquipped());
    auto equipSounds = [&] {
        const auto names = audio.GetPostedEventNames();
        return std::count(names.begin(), names.end(), std::string("EQUIP_CREW_GEAR"));
    };
    EXPECT_EQ(equipSounds(), 1);
    // Again: nothing changes and nothing sounds.
    details->m_purchaseButtonSelectable->DoOnClick();
    EXPECT_EQ(save->GetCredits(), 20000 - cost);
    EXPECT_EQ(equipSounds(), 1);

    // The whole crew at the crew's price; then everyone wears it.
    const int32_t creditsBefore = save->GetCredits();
    // Worked out anew after the first member has been dressed, because the crew's price has to
    // match the state the second purchase will find.
    const int32_t costAll = crew_gear::CalculateCost(*save, *outfit);
    ASSERT_TRUE(details->m_notAlreadyEquippedHierarchyAll->GetActiveSelf());
    details->m_purchaseButtonSelectableAll->DoOnClick();
    EXPECT_EQ(save->GetCredits(), creditsBefore - costAll);
    for (const auto& member : save->GetAllCrew()) EXPECT_TRUE(crew_gear::IsFullyEquipped(*outfit, *member));
    EXPECT_TRUE(details->m_alreadyEquippedHierarchyAll->GetActiveSelf());
    // One more than before: dressing the whole crew sounds once, not once for each member.
    EXPECT_EQ(equipSounds(), 2);

    // Back to a category: the items return in place of the outfits.
    browser->m_categories[0]->m_button->DoOnClick();
    runtime->Step(c_frame);
    EXPECT_FALSE(browser->IsShowingPresets());
    EXPECT_TRUE(browser->m_itemsHierarchy->GetActiveSelf());
    EXPECT_FALSE(outfits->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(SlotText(), fileBefore) << "the screen never saves";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The gear panel by pad alone: along the category row each category opens as the pad reaches it;
// down in its list each item reached shows in the details, and reaching one never equips or buys
// it; up again returns to the row.
TEST_F(HomeBaseCrewGearPurchase, ThePadOpensCategoriesAndShowsItemsOnArrivalWithoutEquipping) {
    // The input system holds a pointer to the script, so the script is declared first and is
    // destroyed last. Both are in place before the base opens.
    engine::InputScript script;
    auto input = std::make_unique<engine::InputSystem>(*runtime, &script);
    OpenCrewGear();
    SaveData* save = campaign_context::CurrentSave();
    save->ModifyResearch(200 - save->GetResearch());
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    runtime->Step(c_frame);
    auto* browser = screen->m_gearSelectPanelActivate->GetComponent<CrewGearBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    CrewGearListPopulator* items = browser->m_listPopulator.Get();
    ASSERT_NE(items, nullptr);
    UIInteractionFilterStandardControllerAutopressDualFilter* pad = items->m_dualFilterAutopress.Get();
    ASSERT_NE(pad, nullptr);
    CrewMemberData* member = screen->GetCrewMemberData();
    ASSERT_NE(member, nullptr);
    // Headgear and credits are noted before any button is pressed, to show at the end that moving
    // about changed neither.
    const std::string worn = WornHeadgear(*member);
    const int64_t credits = save->GetCredits();
    // One call is one full press: button down, a wait, button up, another wait. The runtime is
    // stepped until the script has played out, so the next line sees the pad's settled position.
    auto press = [&](engine::GamepadButton button) {
        script.Button(button, true).Wait(3).Button(button, false).Wait(3);
        while (!script.IsFinished()) runtime->Step(c_frame);
    };
    auto hoveredName = [&]() -> std::string {
        return pad->GetHoveredItem() ? pad->GetHoveredItem()->GetGameObject().GetName() : "none";
    };
    // Compares what the pad hovers with each category's button. Null means the pad is elsewhere,
    // in the list for instance, and the loops below use that to stop.
    auto reachedCategory = [&]() -> CrewGearCategorySelectButton* {
        for (const auto& category : browser->m_categories)
            if (category.Get() && category->m_button.Get() == pad->GetHoveredItem()) return category.Get();
        return nullptr;
    };
    // The same for the list below the row: null when the hovered thing is none of its items.
    auto hoveredItem = [&]() -> CrewGearItemButton* {
        for (CrewGearItemButton* button : items->GetButtons())
            if (button->m_button.Get() == pad->GetHoveredItem()) return button;
        return nullptr;
    };

    // Along the row to the headgear, which opens on arrival.
    press(engine::GamepadButton::DPadRight);
    ASSERT_NE(reachedCategory(), nullptr) << hoveredName();
    // Steers by type: a category whose type comes before headgear lies to its left, so the pad
    // goes right, otherwise left. It is checked again after each press, and six presses are the
    // limit.
    for (int i = 0; i < 6 && reachedCategory() && reachedCategory() != browser->m_categories[1].Get(); ++i)
        press(reachedCategory()->GetSelectionType() < CrewEquipmentCatalogueItem::CrewEquipmentType::Headgear
                  ? engine::GamepadButton::DPadRight
                  : engine::GamepadButton::DPadLeft);
    ASSERT_EQ(reachedCategory(), browser->m_categories[1].Get()) << hoveredName();
    ASSERT_FALSE(items->GetButtons().empty());
    EXPECT_EQ(items->GetButtons().front()->GetItem()->GetCrewEquipmentType(),
              CrewEquipmentCatalogueItem::CrewEquipmentType::Headgear)
        << "the headgear list opened on arrival";

    // Down into the list, then on towards items not yet reached (the worn one, where the pad enters,
    // differs from crew to crew): each shows as it is reached.
    press(engine::GamepadButton::DPadDown);
    ASSERT_TRUE(pad->IsOnPanelB()) << hoveredName();
    std::set<const CrewEquipmentCatalogueItem*> shown;
    // Each round checks the item the pad is on, then makes one press towards another. Three
    // different items end it; eight rounds leave room for presses that land on an item already
    // seen.
    for (int step = 0; step < 8; ++step) {
        ASSERT_NE(hoveredItem(), nullptr) << hoveredName();
        EXPECT_EQ(browser->GetCurrentItem(), hoveredItem()->GetItem()) << "reaching an item shows it";
        EXPECT_TRUE(hoveredItem()->IsSelected());
        shown.insert(browser->GetCurrentItem());
        if (shown.size() == 3) break;
        // Heads for the first listed item not yet shown, along the longer of the two distances: 2
        // across and 0.5 down presses right, 0.2 across and 1 down presses down. Equal distances
        // go up or down. Only one press is made before looking again, since the pad may stop on an
        // item in between.
        const engine::Vector3 from = pad->GetHoveredItem()->GetTransform().GetPosition();
        for (CrewGearItemButton* button : items->GetButtons()) {
            if (shown.count(button->GetItem())) continue;
            const engine::Vector3 to = button->m_button->GetTransform().GetPosition();
            const float dx = to.x - from.x, dy = to.y - from.y;
            press(std::abs(dx) > std::abs(dy)
                      ? (dx > 0 ? engine::GamepadButton::DPadRight : engine::GamepadButton::DPadLeft)
                      : (dy > 0 ? engine::GamepadButton::DPadUp : engine::GamepadButton::DPadDown));
            break;
        }
    }
    EXPECT_EQ(shown.size(), 3u) << "three items reached, each shown";
    EXPECT_EQ(WornHeadgear(*member), worn) << "reaching an item never equips it";
    EXPECT_EQ(save->GetCredits(), credits);

    // Up past the list's top row, back onto the category row.
    for (int i = 0; i < 6 && pad->IsOnPanelB(); ++i) press(engine::GamepadButton::DPadUp);
    EXPECT_FALSE(pad->IsOnPanelB()) << hoveredName();
    EXPECT_NE(reachedCategory(), nullptr) << hoveredName();
}

}  // namespace

namespace {

class HomeBaseCrewGearWheel : public HomeBaseCrewGear {
protected:
    // Sets up scripted mouse and pad input before the base opens. The script is declared ahead of
    // the input system that points to it, so it outlives it when the members are destroyed.
    HomeBaseCrewGearWheel() { input = std::make_unique<engine::InputSystem>(*runtime, &script); }
    // Steps the runtime until everything queued in the script has been played. Further input can
    // be queued afterwards and played by another call.
    void Play() {
        while (!script.IsFinished()) runtime->Step(c_frame);
    }
    engine::InputScript script;
    std::unique_ptr<engine::InputSystem> input;
};

TEST_F(HomeBaseCrewGearWheel, TheWheelScrollsTheCrewListUnderThePointerAndLeavesTheStickAlone) {
    OpenCrewGear(6);  // a crew longer than the list's window
    ScrollableArea* window = list->m_scrollableArea.Get();
    ASSERT_NE(window, nullptr);
    runtime->Step(c_frame);
    // A list that fits its window has nothing to scroll and would make the checks below
    // meaningless, hence the six extra recruits. The scroll is then put at its start, so a move
    // down can only raise it.
    ASSERT_GT(window->GetScrollLength(), 0.0f);
    window->SetScrollByT(0.0f);
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    ASSERT_TRUE(stack->IsControllerStack()) << "the hub plays on the controller side";
    // The pointer works in screen coordinates, so the list's position has to go through the camera
    // that serves this window.
    const UIInteractionCamera* camera = stack->GetCameraFor(*window);
    ASSERT_TRUE(camera && camera->GetCamera());
    const engine::BoxCollider* box = window->GetScrollArea();
    const engine::Vector3 inside =
        camera->GetCamera()->WorldToScreenPoint(box->GetTransform().GetPosition() + box->GetCenter());
    // One full width from the centre is half a width past the edge: with a box 4 wide the edge
    // lies at 2 and this point at 4, at the same height as the list.
    const engine::Vector3 beside = camera->GetCamera()->WorldToScreenPoint(
        box->GetTransform().GetPosition() + box->GetCenter() + engine::Vector3{box->GetSize().x, 0, 0});

    // A notch beside the list leaves it; two notches down over it move it down, one up moves it back.
    script.MouseMove({beside.x, beside.y}).Scroll({0, -1}).Wait(2);
    Play();
    EXPECT_EQ(window->GetCurrentScroll(), 0.0f);
    script.MouseMove({inside.x, inside.y}).Scroll({0, -2}).Wait(2);
    Play();
    const float down = window->GetCurrentScroll();
    EXPECT_GT(down, 0.0f) << "the wheel over the list scrolls it";
    // One notch up after two down, so the scroll must come back some way. Only the direction is
    // checked, not how far a notch goes.
    script.Scroll({0, 1}).Wait(2);
    Play();
    EXPECT_LT(window->GetCurrentScroll(), down);
    EXPECT_EQ(stack->IsControllerStack(), true) << "the wheel did not take the hub off the pad";

    // The right stick is not the list's: held, it leaves the scroll where the wheel put it.
    const float before = window->GetCurrentScroll();
    script.Axis(engine::GamepadAxis::RightY, 0.8f).Wait(4).Axis(engine::GamepadAxis::RightY, 0.0f).Wait(1);
    Play();
    EXPECT_EQ(window->GetCurrentScroll(), before);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
