// The ship upgrade screen at the shipped hub's dock, opened headless the way `--base SLOT` opens
// it: categories, slots and items as the shipped layout and catalogue give them, buying with the
// trade-in and the hold-to-buy button, livery fitted free, and the campaign file written only by
// the next campaign save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/culture/NumberFormatter.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/EditSingleStringPopup.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/gear/CurrencyCounterDisplay.h"
#include "game/campaign/upgrades/ShipUpgradeCameraReference.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "game/campaign/ship/CustomLiveryTextures.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/campaign/upgrades/ShipUpgradeColourGroupTypeSelection.h"
#include "game/campaign/upgrades/ShipUpgradeCustomColourPopup.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvas.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeItemButton.h"
#include "game/campaign/upgrades/ShipUpgradeScreenController.h"
#include "game/campaign/upgrades/ShipUpgradeSlotButton.h"
#include "game/control/tagging/PurchaseEquipButton.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/content/TexturePool.h"
#include "game/frontend/ShipLiveryPhotobooth.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/window/PngWriter.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/interface/buttons/TextEditorButton.h"
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

// Plays the ship upgrade screen by direct clicks and popup calls, by scripted pad presses, and by
// scripted touches and typing. OpenScreen comes first in each test: it opens the campaign in slot
// 0, goes to the ShipUpgrades area and fills the screen pointer that the helpers read. A test then
// opens a category, a slot and an item in that order, because the slot list follows the category
// and the item list follows the slot. Results are read from the live save record and the widgets,
// and where saving matters from the record loaded back or the file written.
constexpr double kFrame = 1.0 / 30;

class ShipUpgradeScreen : public FreshCampaignFixture {
protected:
    ShipUpgradeScreen() : FreshCampaignFixture("ship-upgrade-screen") {
        // The input system is given the runtime by reference and the script by address, so both
        // have to exist by now and outlive it.
        input = std::make_unique<engine::InputSystem>(*runtime, &script);
    }
    // Drops the input system while the script and the base fixture's runtime, both handed to it,
    // still exist.
    ~ShipUpgradeScreen() override { input.reset(); }

    // A finger's tap where the selectable's interface camera shows its centre.
    void Tap(const UISelectable& selectable) {
        // The screen point has to come from the camera that serves this selectable; another camera
        // could show the same place elsewhere on the screen.
        UIInteractionCamera* camera = UIInteractionStack::Instance()->GetCameraFor(selectable);
        ASSERT_NE(camera, nullptr) << selectable.GetGameObject().GetName();
        const engine::Vector3 at =
            camera->GetCamera()->WorldToScreenPoint(selectable.GetGameObject().GetTransform().GetPosition());
        // This queues the touch, and the loop below plays it. The wait keeps the press and the
        // release apart, so they are not read in the same instant.
        script.TouchDown(0, {at.x, at.y}).Wait(2).TouchUp(0);
        while (!script.IsFinished()) runtime->Step(kFrame);
        // The release is read late in its frame; what it started runs on the next.
        runtime->Step(kFrame);
    }

    // `--base 0`, the new-game cutscene played out, then the ship-upgrade area shown.
    void OpenScreen() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        // True once the base is in normal play: a flow exists, no cutscene runs and an area is
        // current. The flow's null check comes first, so the question may be asked while the base
        // is still opening.
        auto normal = [] {
            BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            return flow && !flow->GetCutscene() && BattleStationNavigation::Instance()->GetCurrentArea();
        };
        // Up to 3600 steps, two minutes of game time at 1/30 s each; it stops early once play is
        // normal, and the assertion after it reports a base that did not get there.
        for (int frame = 0; frame < 30 * 120 && !normal(); ++frame) runtime->Step(kFrame);
        ASSERT_TRUE(normal()) << *failure;
        engine::GameObject* area = engine::GameObject::Find("ShipUpgrades");
        ASSERT_NE(area, nullptr);
        BattleStationNavigation::Instance()->GoToArea(area->GetComponent<BattleStationArea>());
        // Gives the move between areas time to finish; the next assertion confirms that it
        // arrived.
        Seconds(3.0f);
        ASSERT_EQ(BattleStationNavigation::Instance()->GetCurrentArea(), area->GetComponent<BattleStationArea>());
        engine::GameObject* screenObject = engine::GameObject::Find("ShipUpgradesScreen");
        ASSERT_NE(screenObject, nullptr);
        ASSERT_TRUE(screenObject->IsActiveInHierarchy());
        screen = screenObject->GetComponent<ShipUpgradeScreenController>();
        ASSERT_NE(screen, nullptr);
        // One button for each category, in step. OpenCategory relies on this when it uses one
        // index for both lists.
        ASSERT_EQ(screen->GetCategoryButtons().size(), screen->m_categories.size());
    }
    // Asks for the current save at each call, so it follows the record in use. A campaign has to
    // be open, since the pointer is dereferenced unchecked.
    static SaveData& Save() { return *campaign_context::CurrentSave(); }
    static ShipUpgradeData& Ship() { return Save().GetShipUpgradeData(); }
    // Gives null when the catalogue's entry is not of this item type. Callers that dereference the
    // result need a name the catalogue holds.
    static ShipUpgradeEquippableCatalogueItem* Item(const std::string& name) {
        return dynamic_cast<ShipUpgradeEquippableCatalogueItem*>(ShipUpgradeDataCatalogue::Upgrade(name));
    }
    // Clicks the category button that lists the given slot category.
    void OpenCategory(ShipUpgradeScreenController::CategoryType type) {
        for (size_t i = 0; i < screen->m_categories.size(); ++i) {
            // One category can list several slot categories. Base texture, art and text slots
            // share one, which is why a test can open BaseTexture and then go on to the ArtNose
            // slot.
            const auto& filter = screen->m_categories[i].m_categoryFilter;
            if (std::find(filter.begin(), filter.end(), type) == filter.end()) continue;
            screen->GetCategoryButtons()[i].Get()->OnClick.Invoke();
            return;
        }
        FAIL() << "no category lists " << static_cast<int>(type);
    }
    // Finds slots of the category open now, so OpenCategory has to come before it; a slot of
    // another category ends in the failure below.
    void OpenSlot(const std::string& slot) {
        for (ShipUpgradeSlotButton* button : screen->GetSlotButtons())
            if (button->GetSlot()->m_slotReferenceName == slot) {
                button->GetSelectable()->OnClick.Invoke();
                return;
            }
        FAIL() << "no slot button for " << slot;
    }
    // Null when the item is not listed for the open slot, as with a locked item beyond the two
    // that are shown. Buttons that hold no item are passed over.
    ShipUpgradeItemButton* ItemButton(const std::string& name) const {
        for (ShipUpgradeItemButton* button : screen->GetItemButtons())
            if (button->GetItem() && button->GetItem()->GetIdentifierName() == name) return button;
        return nullptr;
    }
    // Marks locked entries in the text itself, so one comparison of lists checks the order, the
    // number and the locks together.
    std::vector<std::string> ListedItems() const {
        std::vector<std::string> names;
        for (ShipUpgradeItemButton* button : screen->GetItemButtons())
            names.push_back(button->GetItem()->GetIdentifierName() +
                            (screen->IsLockedButton(*button) ? " (locked)" : ""));
        return names;
    }
    static std::string Shown(TextSetter* setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string("<none>");
    }
    // Holds the purchase button's confirm for longer than its hold time.
    void HoldToBuy() {
        // The confirm is fed straight to the button without stepping a frame: a press, 30 held
        // calls of 0.05 s, which add up to 1.5 s, then the release. Whether anything is bought is
        // left for the caller to check.
        PurchaseEquipButton* purchase = screen->m_purchaseButton.Get();
        ASSERT_NE(purchase, nullptr);
        purchase->HandleButton(UIInteractionStack::ButtonPressType::PressDown, 0.0f);
        for (int i = 0; i < 30; ++i) purchase->HandleButton(UIInteractionStack::ButtonPressType::Held, 0.05f);
        purchase->HandleButton(UIInteractionStack::ButtonPressType::Release, 0.0f);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    // Filled by OpenScreen and null before it. The scene owns the controller.
    ShipUpgradeScreenController* screen = nullptr;
    // Declared before the input system that holds its address: members are destroyed in reverse
    // order, so the script goes last.
    engine::InputScript script;
    std::unique_ptr<engine::InputSystem> input;
};

using Category = ShipUpgradeScreenController::CategoryType;

// Opens the weapon slots on a campaign without research, then compares the item list, the locks,
// the dock's model and the active camera as the choice moves on to another item, slot and
// category.
TEST_F(ShipUpgradeScreen, ASlotListsItsItemsInSortOrderWithAtMostTwoLockedAndTurnsToItsCamera) {
    OpenScreen();
    // A precondition for the list below: with any research in hand, other items could be unlocked.
    ASSERT_EQ(Save().GetResearch(), 0);
    EXPECT_FALSE(screen->m_categoryIsSelectedArea.Get()->GetActiveSelf());
    OpenCategory(Category::WeaponStationPod);
    EXPECT_TRUE(screen->m_categoryIsSelectedArea.Get()->GetActiveSelf());
    ASSERT_EQ(screen->GetSlotButtons().size(), 2u);
    EXPECT_EQ(screen->GetSlotPaddings(), (std::vector<float>{50, 50}));
    // No slot was clicked. Opening the category chose its first one, and the list, camera and
    // fitted item below all follow from that.
    ASSERT_NE(screen->GetCurrentSlot(), nullptr);
    EXPECT_EQ(screen->GetCurrentSlot()->m_slotReferenceName, "Weapon01");
    // Three pods need research; the two first in sort order (force index, then threshold) show.
    EXPECT_EQ(ListedItems(), (std::vector<std::string>{"ShipUpgrade_Cannon_Mk1", "ShipUpgrade_RapidGun_Mk1 (locked)",
                                                       "ShipUpgrade_DualPod_Mk1 (locked)"}));
    ASSERT_NE(screen->GetCurrentCamera(), nullptr);
    EXPECT_EQ(screen->GetCurrentCamera()->GetUpgradeReference(), "Weapon01");
    EXPECT_TRUE(screen->GetCurrentCamera()->GetGameObject().GetActiveSelf());
    // The fitted item is selected and marked.
    EXPECT_EQ(screen->GetCurrentItem(), Item("ShipUpgrade_Cannon_Mk1"));
    EXPECT_TRUE(screen->m_isEquippedHierarchy.Get()->GetActiveSelf());

    // A locked item shows the research it needs, and the model keeps the fitted pod.
    ItemButton("ShipUpgrade_DualPod_Mk1")->GetButton()->OnClick.Invoke();
    EXPECT_TRUE(screen->m_itemSelectedLocked.Get()->GetActiveSelf());
    // The number is shown with its thousands grouped by a comma, so the expected text depends on
    // the language in use.
    EXPECT_EQ(Shown(screen->m_researchValueTextSetter.Get()), "12,000");
    // Looks up the dock's own part for Weapon01, because the model is what shows whether the
    // locked pod was previewed there.
    ShipUpgradeSystemReference* pod = nullptr;
    std::vector<ShipUpgradeSystemReference*> references;
    engine::GameObject::Find("DockShip")->GetComponentsInChildren(references, true);
    for (ShipUpgradeSystemReference* r : references)
        if (r->GetSlotReference() == "Weapon01") pod = r;
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->GetUpgrade(), Item("ShipUpgrade_Cannon_Mk1"));

    // The second slot's camera takes over; the first goes off.
    ShipUpgradeCameraReference* first = screen->GetCurrentCamera();
    // The first slot's camera was kept above, because from here on GetCurrentCamera answers with
    // the second slot's.
    OpenSlot("Weapon02");
    EXPECT_FALSE(first->GetGameObject().GetActiveSelf());
    EXPECT_EQ(screen->GetCurrentCamera()->GetUpgradeReference(), "Weapon02");

    // Livery slots sit close together; the screen going away closes its camera.
    OpenCategory(Category::Livery);
    const std::vector<float> paddings = screen->GetSlotPaddings();
    // Checked on its own because all_of is true for an empty list, which would let the padding
    // check pass with no slots at all.
    ASSERT_FALSE(paddings.empty());
    EXPECT_TRUE(std::all_of(paddings.begin(), paddings.end(), [](float p) { return p == 0; }));
    // The expected line is built from the same text key, number format and culture as the screen's
    // language, so no wording is fixed here.
    EXPECT_EQ(Shown(screen->m_shipStatsInfo.Get()),
              NamedTextSource::Text(ShipUpgradeScreenController::c_statsKey,
                                    {"0", engine::Utf16::ToUtf8(engine::NumberFormatter::FormatN0(
                                              Ship().GetCurrentValue(), LanguageCatalogue::GetCurrentCultureInfo()))}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Follows the credits through four cases in a row: an upgrade, a refund, a rack swap and a
// purchase that cannot be paid. Each expected sum builds on the one before, so the order of the
// steps matters.
TEST_F(ShipUpgradeScreen, BuyingTradesInTheFittedItemAndAReturnToACheaperOneIsARefund) {
    OpenScreen();
    Save().ModifyResearch(11000);
    // ModifyCredits adds a difference, so taking off what is held lands on exactly 5000 whatever a
    // new campaign starts with.
    Save().ModifyCredits(5000 - Save().GetCredits());
    OpenCategory(Category::Engine);
    OpenSlot("Engines");
    ASSERT_EQ(Ship().GetUpgradeName("Engines"), "ShipUpgrade_Engines_Mk1");
    ItemButton("ShipUpgrade_Engines_Mk2")->GetButton()->OnClick.Invoke();
    // 2200 less half of the fitted 1000.
    EXPECT_EQ(screen->GetTradeInPrice(*Item("ShipUpgrade_Engines_Mk2"), Ship()), 1700);
    EXPECT_TRUE(screen->m_isUnequippedHierarchy.Get()->GetActiveSelf());
    // The wording follows the sign of the price. A charge such as 1700 reads as an install; a
    // negative price further down reads as an install with refund.
    EXPECT_EQ(Shown(screen->m_purchaseButtonSelectable.Get()->GetTextSetter()),
              NamedTextSource::Text("shipupgrade_install"));
    EXPECT_EQ(Shown(screen->m_purchaseButton.Get()->m_priceText.Get()), "1,700");

    // Cleared right before the hold, so an install event found afterwards was posted by this
    // purchase.
    audio.ClearPostedEvents();
    HoldToBuy();
    // 5000 - 1700 = 3300: the trade-in is taken off the price, not paid out separately.
    EXPECT_EQ(Save().GetCredits(), 3300);
    EXPECT_EQ(Ship().GetUpgradeName("Engines"), "ShipUpgrade_Engines_Mk2");
    EXPECT_TRUE(screen->m_isEquippedHierarchy.Get()->GetActiveSelf());
    const auto posted = audio.GetPostedEventNames();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "SHIP_UPGRADE_INSTALL"), posted.end());
    for (ShipUpgradeSlotButton* button : screen->GetSlotButtons())
        if (button->GetSlot()->m_slotReferenceName == "Engines") {
            // The slot's own button names its contents, so it has to be refreshed by a purchase
            // made in the item grid.
            EXPECT_EQ(Shown(button->m_contentsText.Get()), Item("ShipUpgrade_Engines_Mk2")->GetFullTextTitle());
        }

    // Back to the 1000-credit engine: half of 2200 comes back, 100 more than it costs.
    ItemButton("ShipUpgrade_Engines_Mk1")->GetButton()->OnClick.Invoke();
    EXPECT_EQ(screen->GetTradeInPrice(*Item("ShipUpgrade_Engines_Mk1"), Ship()), -100);
    EXPECT_EQ(Shown(screen->m_purchaseButtonSelectable.Get()->GetTextSetter()),
              NamedTextSource::Text("shipupgrade_install_refund"));
    HoldToBuy();
    // The price of -100 is subtracted like any other: 3300 + 100 = 3400.
    EXPECT_EQ(Save().GetCredits(), 3400);

    // A rack's item comes back at its full price (a new campaign's first rack holds fire suppression).
    OpenCategory(Category::EquipmentRackSlot);
    OpenSlot("Rack01");
    ASSERT_EQ(Ship().GetUpgradeName("Rack01"), "ShipUpgrade_Rack_FireSuppression");
    // Emptying the rack gives back the whole 400 of the fitted item, where the engines above gave
    // back half.
    EXPECT_EQ(screen->GetTradeInPrice(*Item("ShipUpgrade_Rack_Empty"), Ship()), -400);
    ItemButton("ShipUpgrade_Rack_Armoury")->GetButton()->OnClick.Invoke();
    HoldToBuy();
    // 1500 for the armoury less the full 400 for the fitted item is 1100, which leaves 2300.
    EXPECT_EQ(Save().GetCredits(), 3400 - (1500 - 400));

    // What cannot be afforded is not bought, however long the hold.
    Save().ModifyCredits(-Save().GetCredits());
    OpenCategory(Category::HullPlating);
    OpenSlot("Hull");
    // The research is still 11000, and the test that buys this plating gets it with 4000 added to
    // a new campaign. So the lack of credits stops the purchase here, not a lock.
    ItemButton("ShipUpgrade_Hull_Mk2")->GetButton()->OnClick.Invoke();
    HoldToBuy();
    EXPECT_EQ(Ship().GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk1");
    EXPECT_EQ(Save().GetCredits(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Livery has no purchase step: a click on the item writes the record at once. The test compares
// the record after each click and the panels that the kind of slot brings up.
TEST_F(ShipUpgradeScreen, LiveryIsFittedFreeOnChoiceAndItsArtFlipsAndItsTextTakesTheShipsName) {
    OpenScreen();
    // Kept from the start and compared after fitting, so the check holds whatever a new campaign
    // begins with.
    const int32_t credits = Save().GetCredits();
    OpenCategory(Category::BaseTexture);
    OpenSlot("BaseTexture");
    ASSERT_NE(ItemButton("Livery_Base_Hazard"), nullptr);
    ItemButton("Livery_Base_Hazard")->GetButton()->OnClick.Invoke();
    EXPECT_EQ(Ship().GetUpgradeName("BaseTexture"), "Livery_Base_Hazard");
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorSelection"), "2") << "the base's own colour group";
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "false");
    EXPECT_EQ(Save().GetCredits(), credits);
    EXPECT_TRUE(screen->m_isEquippedHierarchy.Get()->GetActiveSelf());
    EXPECT_TRUE(screen->m_liveryColourableItemHierarchy.Get()->GetActiveSelf());

    OpenSlot("ArtNose");
    ItemButton("Livery_Art_Star")->GetButton()->OnClick.Invoke();
    EXPECT_EQ(Ship().GetUpgradeName("ArtNose"), "Livery_Art_Star");
    EXPECT_TRUE(screen->m_liveryItemHierarchy.Get()->GetActiveSelf());
    std::vector<std::string> flips;
    // The list begins after the first click, not with the opening state. Entry 4 is therefore four
    // clicks after entry 0, and the two being equal means the flips have come full circle.
    for (int i = 0; i < 5; ++i) {
        screen->m_liveryFlipButton.Get()->OnClick.Invoke();
        flips.push_back(Ship().GetExtraInfo("ArtNose", "Flip").value_or(""));
    }
    const std::string start = flips[0];
    EXPECT_EQ(flips[4], start) << "four flips come round again";
    // The static helper has to agree with what the button wrote, here for the step that closes the
    // circle.
    EXPECT_EQ(ShipUpgradeScreenController::NextFlip(flips[3]), flips[4]);

    OpenSlot("MainText");
    EXPECT_TRUE(screen->m_liveryTextItemHierarchy.Get()->GetActiveSelf());
    // Sets up the case for the two clicks below: a custom text that is switched on but empty. The
    // first click switches to the ship's name, and the second switches back and finds nothing to
    // show.
    Ship().SetExtraInfo("MainText", "CustomText", "true");
    Ship().SetExtraInfo("MainText", "Text", "");
    screen->m_useShipNameButton.Get()->OnClick.Invoke();
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "CustomText"), "false");
    EXPECT_EQ(Shown(screen->m_currentText.Get()), Ship().GetShipName());
    EXPECT_TRUE(screen->m_useShipNameButton.Get()->IsHighlighted());
    // Back to custom text. Because the stored text is empty, the ship's name is copied into it, so
    // the slot does not go blank.
    screen->m_useShipNameButton.Get()->OnClick.Invoke();
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "CustomText"), "true");
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "Text"), Ship().GetShipName()) << "an empty text takes the name";
    EXPECT_FALSE(screen->m_useShipNameButton.Get()->IsHighlighted());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Works the panel's methods directly and reads the choice back from the record, where the group
// index and the custom flag are stored as text.
TEST_F(ShipUpgradeScreen, TheColourPanelStepsThroughTheGroupsWrappingAndItsTabsFollowTheScreensShape) {
    OpenScreen();
    OpenCategory(Category::BaseTexture);
    ShipUpgradeColourGroupTypeSelection* panel = screen->m_colourableConfigDisplay.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    const int32_t groups = static_cast<int32_t>(ShipUpgradeEquippableCatalogue::Instance()->GetAllColours().size());
    // With a single group, next and previous would both stay on index 0 and the wrapping below
    // would prove nothing.
    ASSERT_GE(groups, 2);
    // Custom colours are switched on first, so that SelectNext also has to switch them off again.
    // Then the last group is forced, which makes the next step wrap to 0.
    panel->SelectCustom();
    panel->ForceToSelection(groups - 1);
    panel->SelectNext();
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorSelection"), "0");
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "false");
    EXPECT_TRUE(panel->m_groupSelectionButton.Get()->IsHighlighted());
    // The same edge the other way: from index 0 back to the last group.
    panel->SelectPrev();
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorSelection"), std::to_string(groups - 1));
    panel->SelectCustom();
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "true");
    EXPECT_TRUE(panel->m_customSelectionButton.Get()->IsHighlighted());
    EXPECT_FALSE(panel->m_groupSelectionButton.Get()->IsHighlighted());

    // The custom swatches show the ship's own colours; an edited save's negative index still
    // names a group.
    Ship().SetExtraInfo("BaseTexture", "Color1", "#FF0000");
    Ship().SetExtraInfo("BaseTexture", "ColorSelection", "-3");
    // The record was changed directly, without the panel, so the panel has to be told to read it
    // again.
    panel->RefreshView();
    // A negative index counts back from the end: with 10 groups, -3 means group 7.
    EXPECT_EQ(panel->GetCurrentSelectionIndex(), groups - 3);
    const engine::Color red = panel->m_customColours[0].Get()->GetColor();
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);

    // Narrow screens show both tabs whichever is pressed; at 16:9 again the custom tab button is
    // lit and both stay until a tab is chosen.
    panel->FollowAspectRatio(1.5f);
    // At a ratio of 1.5 the choice of a tab hides nothing; the same call at 1.78 further down
    // hides the other tab.
    panel->ShowBuiltinColorsTab();
    EXPECT_TRUE(panel->m_builtinColorsTab.Get()->GetActiveSelf());
    EXPECT_TRUE(panel->m_customColorsTab.Get()->GetActiveSelf());
    // 16:9 is about 1.778, so 1.78 already counts as wide. The change of shape alone lights the
    // button and leaves both tabs open.
    panel->FollowAspectRatio(1.78f);
    EXPECT_TRUE(panel->m_customColorsTabButton.Get()->IsHighlighted());
    EXPECT_TRUE(panel->m_builtinColorsTab.Get()->GetActiveSelf());
    EXPECT_TRUE(panel->m_customColorsTab.Get()->GetActiveSelf());
    panel->ShowBuiltinColorsTab();
    EXPECT_TRUE(panel->m_builtinColorsTab.Get()->GetActiveSelf());
    EXPECT_FALSE(panel->m_customColorsTab.Get()->GetActiveSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Uses three states of the record: saved before the purchase, saved after it, and changed again
// without a save. Loading at the end has to give the second one.
TEST_F(ShipUpgradeScreen, APurchaseReachesTheFileOnlyWithTheNextCampaignSave) {
    OpenScreen();
    Save().ModifyCredits(5000 - Save().GetCredits());
    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    ASSERT_NE(campaign, nullptr);
    // Puts the 5000 credits and the old plating in the file, so the first purchase is a change
    // from what is stored.
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    Save().ModifyResearch(4000);
    OpenCategory(Category::HullPlating);
    OpenSlot("Hull");
    ItemButton("ShipUpgrade_Hull_Mk2")->GetButton()->OnClick.Invoke();
    HoldToBuy();
    ASSERT_EQ(Ship().GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk2");
    // The plating comes to 2000 after its trade-in, and this 3000 is also what the file has to
    // give back at the end.
    ASSERT_EQ(Save().GetCredits(), 3000);
    // The screen's counters follow the credits spent and the research held.
    std::vector<CurrencyCounterDisplay*> counters;
    runtime->FindObjectsOfType(counters);
    const CurrencyCounterDisplay *credits = nullptr, *research = nullptr;
    for (const CurrencyCounterDisplay* counter : counters) {
        // The search covers the whole scene, so counters that are hidden or belong to another
        // screen are passed over. Otherwise one of them could stand in for the credits or research
        // counter of this screen.
        if (!counter->GetGameObject().IsActiveInHierarchy() ||
            !counter->GetGameObject().GetTransform().IsChildOf(&screen->GetGameObject().GetTransform()))
            continue;
        (counter->m_currencyToDisplay == CurrencyCounterDisplay::Currency::Credits ? credits : research) = counter;
    }
    ASSERT_TRUE(credits && research);
    // The counters are given time before their values are read, since the shown value need not
    // jump to the new sum in the same frame.
    Seconds(3.0f);
    EXPECT_EQ(credits->GetCurrentValue(), 3000);
    EXPECT_EQ(research->GetCurrentValue(), Save().GetResearch());
    // Recoloured and renamed as well: the hazard base brings its own colour group.
    OpenCategory(Category::BaseTexture);
    ItemButton("Livery_Base_Hazard")->GetButton()->OnClick.Invoke();
    screen->m_renameShipButton.Get()->OnClick.Invoke();
    Seconds(0.5f);
    EditSingleStringPopup* popup = screen->GetTextPopup();
    ASSERT_NE(popup, nullptr);
    // The spaces around the name are there to be trimmed: the file has to give back "Dawn Runner"
    // without them.
    popup->UpdateText("  Dawn Runner  ");
    popup->Confirm();
    Seconds(1.0f);
    EXPECT_EQ(screen->GetTextPopup(), nullptr) << "dismissed";
    // This is the state the load has to bring back: the new plating, 3000 credits, the hazard base
    // and the new name.
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);

    // Bought again after the save, then read back: the file has the first purchase only.
    OpenCategory(Category::HullPlating);
    // Trades the plating back in the live record and does not save. The load below has to undo
    // both the plating and its refund.
    ItemButton("ShipUpgrade_Hull_Mk1")->GetButton()->OnClick.Invoke();
    HoldToBuy();
    ASSERT_EQ(Ship().GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk1");
    ASSERT_EQ(campaign->Load(), SaveDataContainer::LoadError::NoError);
    EXPECT_EQ(campaign_context::CurrentSave()->GetShipUpgradeData().GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk2");
    EXPECT_EQ(campaign_context::CurrentSave()->GetCredits(), 3000);
    // Taken after the load, so it refers to the record that was just read.
    const ShipUpgradeData& read = campaign_context::CurrentSave()->GetShipUpgradeData();
    EXPECT_EQ(read.GetShipName(), "Dawn Runner");
    EXPECT_EQ(read.GetUpgradeName("BaseTexture"), "Livery_Base_Hazard");
    EXPECT_EQ(read.GetExtraInfo("BaseTexture", "ColorSelection"), "2");
}

// Each UpdateText writes into the record at once, so the name can be checked while the popup is
// still open. That is also why cancelling has to put the old name back.
TEST_F(ShipUpgradeScreen, TheTextPopupTrimsKeepsTheOldTextForAnEmptyOneAndShowsTheNameAtOnce) {
    OpenScreen();
    const std::string before = Ship().GetShipName();
    screen->m_renameShipButton.Get()->OnClick.Invoke();
    Seconds(0.5f);
    EditSingleStringPopup* popup = screen->GetTextPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCurrentText(), before);
    // Three spaces trim to nothing, which is refused: the record keeps its name and the popup
    // gives the key of the reason.
    popup->UpdateText("   ");
    EXPECT_EQ(Ship().GetShipName(), before) << "an empty name keeps the old";
    EXPECT_EQ(popup->GetRefusal(), EditSingleStringPopup::c_emptyKey);
    // Trimmed first and cut afterwards. Without its outer spaces the name has 27 characters, and
    // the first 25 end in the "S" of "Sky"; cutting before trimming would have lost that letter
    // too.
    popup->UpdateText(" Vigil of the Long Night Sky ");
    EXPECT_EQ(Ship().GetShipName(), "Vigil of the Long Night S") << "25 characters";
    EXPECT_EQ(Shown(screen->m_shipName.Get()), Ship().GetShipName());
    popup->Cancel();
    Seconds(1.0f);
    EXPECT_EQ(Ship().GetShipName(), before) << "cancel gives the first name back";

    // A text slot's own text goes through the same popup.
    OpenCategory(Category::LiveryText);
    OpenSlot("MainText");
    screen->m_customiseTextButton.Get()->OnClick.Invoke();
    Seconds(0.5f);
    ASSERT_NE(screen->GetTextPopup(), nullptr);
    // Opening the editor is what switches the slot to its own text, before a character is typed.
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "CustomText"), "true");
    // Goes to the slot's "Text" entry, not to the ship's name, and the label on the screen follows
    // at once.
    screen->GetTextPopup()->UpdateText("VX-01");
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "Text"), "VX-01");
    EXPECT_EQ(Shown(screen->m_currentText.Get()), "VX-01");
    screen->GetTextPopup()->Confirm();
    Seconds(1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The player's own road through touches: an engine bought, the next colour group, the ship renamed;
// the next campaign save holds all three.
// One walk with the pad alone. The left panel, categories and slots, opens what the pad reaches:
// every slot of a category is reached, not only its first. Over in the item grid an item is
// previewed on arrival but never bought; on a livery slot, where choosing fits, arriving fits
// nothing and the confirm button fits the reached item and works the livery edits beside the grid.
// The top action button renames the ship from anywhere on the screen.
TEST_F(ShipUpgradeScreen, ThePadReachesEverySlotItemLiveryEditCustomiseTheRenameAndBack) {
    OpenScreen();
    Save().ModifyResearch(11000);
    Save().ModifyCredits(5000 - Save().GetCredits());
    UIInteractionFilterStandardControllerAutopressDualFilter* pad = screen->m_dualFilterAutopress.Get();
    ASSERT_NE(pad, nullptr);
    // Queues a press and a release with a wait after each, then steps until the script is played.
    // The last wait gives the screen time to answer before the next check.
    auto press = [&](engine::GamepadButton button) {
        script.Button(button, true).Wait(3).Button(button, false).Wait(3);
        while (!script.IsFinished()) runtime->Step(kFrame);
    };
    // Used in the failure messages, to tell where the pad stood when a step went wrong.
    auto hoveredName = [&]() -> std::string {
        return pad->GetHoveredItem() ? pad->GetHoveredItem()->GetGameObject().GetName() : "none";
    };
    // The item button under the pad, or null when the pad rests on something that is not in the
    // item grid.
    auto hoveredItem = [&]() -> ShipUpgradeItemButton* {
        for (ShipUpgradeItemButton* button : screen->GetItemButtons())
            if (button->GetButton() == pad->GetHoveredItem()) return button;
        return nullptr;
    };
    // The place in the slot list, or -1 when the pad is elsewhere. The loops below use the sign to
    // tell whether the list has been reached.
    auto hoveredSlot = [&]() -> int {
        const auto slots = screen->GetSlotButtons();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->GetSelectable() == pad->GetHoveredItem()) return static_cast<int>(i);
        return -1;
    };
    auto reachedCategory = [&]() -> int {
        for (size_t i = 0; i < screen->GetCategoryButtons().size(); ++i)
            if (screen->GetCategoryButtons()[i].Get() == pad->GetHoveredItem()) return static_cast<int>(i);
        return -1;
    };
    // Judges by the current slot: a category counts as open when its filter lists that slot's
    // category. No category or no slot gives false.
    auto opened = [&](int category) {
        if (category < 0 || !screen->GetCurrentSlot()) return false;
        const auto& filter = screen->m_categories[static_cast<size_t>(category)].m_categoryFilter;
        return std::find(filter.begin(), filter.end(), screen->GetCurrentSlot()->m_category) != filter.end();
    };
    using Category = ShipUpgradeScreenController::CategoryType;

    // Categories open on arrival.
    press(engine::GamepadButton::DPadDown);
    ASSERT_GE(reachedCategory(), 0) << hoveredName();
    // The number of presses is bounded, so a pad that is stuck fails the next assertion and does
    // not loop for ever. Leaving the categories gives -1, which ends the loop as well.
    for (int i = 0; i < 6 && reachedCategory() > 0; ++i) press(engine::GamepadButton::DPadUp);
    ASSERT_EQ(reachedCategory(), 0) << hoveredName();
    press(engine::GamepadButton::DPadDown);
    ASSERT_EQ(reachedCategory(), 1) << hoveredName();
    EXPECT_TRUE(opened(1));

    // Into the slot list and down to the category's second slot, which opens on arrival.
    // Into the slot list, then up and down it: each slot opens on arrival, the second one too.
    ASSERT_GE(screen->GetSlotButtons().size(), 2u);
    press(engine::GamepadButton::DPadRight);
    // Categories and slots lie on the same panel, so a step from one list to the other does not
    // count as changing over.
    EXPECT_FALSE(pad->IsOnPanelB());
    ASSERT_GE(hoveredSlot(), 0) << hoveredName();
    for (int i = 0; i < 3 && hoveredSlot() > 0; ++i) press(engine::GamepadButton::DPadUp);
    ASSERT_EQ(hoveredSlot(), 0) << hoveredName();
    EXPECT_EQ(screen->GetCurrentSlot(), screen->GetSlotButtons()[0]->GetSlot());
    press(engine::GamepadButton::DPadDown);
    ASSERT_EQ(hoveredSlot(), 1) << hoveredName();
    EXPECT_EQ(screen->GetCurrentSlot(), screen->GetSlotButtons()[1]->GetSlot()) << "the second slot opens";

    // Over to the item grid: items are previewed as they are reached, never bought.
    const std::string slotName = screen->GetCurrentSlot()->m_slotReferenceName;
    // Kept before entering the grid, for comparison with the fitted item after walking over
    // several others.
    const std::string fitted = Ship().GetUpgradeName(slotName);
    press(engine::GamepadButton::DPadRight);
    ASSERT_TRUE(pad->IsOnPanelB()) << hoveredName();
    ASSERT_NE(hoveredItem(), nullptr) << hoveredName();
    // One step right, then one down. The preview is checked before each press, and after each
    // press the pad still has to be on an item.
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(screen->GetCurrentItem(), hoveredItem()->GetItem()) << "reaching an item previews it";
        press(step == 0 ? engine::GamepadButton::DPadRight : engine::GamepadButton::DPadDown);
        ASSERT_NE(hoveredItem(), nullptr) << hoveredName();
    }
    EXPECT_EQ(Ship().GetUpgradeName(slotName), fitted);
    EXPECT_EQ(Save().GetCredits(), 5000) << "arriving on an item never buys it";

    // Back to the lists and down to the livery category, whose first slot is the base texture.
    for (int i = 0; i < 4 && pad->IsOnPanelB(); ++i) press(engine::GamepadButton::DPadLeft);
    ASSERT_FALSE(pad->IsOnPanelB()) << hoveredName();
    // The way back from the grid may lead through the slot list, so it can take more than one
    // press to reach a category.
    for (int i = 0; i < 3 && reachedCategory() < 0; ++i) press(engine::GamepadButton::DPadLeft);
    ASSERT_GE(reachedCategory(), 0) << hoveredName();
    // Categories open on arrival, so the current slot tells which one has been reached. A missing
    // slot is allowed for while walking.
    for (int i = 0;
         i < 6 && !(screen->GetCurrentSlot() && screen->GetCurrentSlot()->m_category == Category::BaseTexture); ++i)
        press(engine::GamepadButton::DPadDown);
    ASSERT_NE(screen->GetCurrentSlot(), nullptr);
    ASSERT_EQ(screen->GetCurrentSlot()->m_category, Category::BaseTexture);
    const std::string fittedBase = Ship().GetUpgradeName("BaseTexture");
    for (int i = 0; i < 3 && hoveredSlot() < 0; ++i) press(engine::GamepadButton::DPadRight);
    ASSERT_GE(hoveredSlot(), 0) << hoveredName();
    // Back to the first slot of the list, the base texture, before crossing to the grid: any other
    // slot reached would have opened its own items.
    for (int i = 0; i < 6 && hoveredSlot() > 0; ++i) press(engine::GamepadButton::DPadUp);
    ASSERT_EQ(hoveredSlot(), 0) << hoveredName();
    for (int i = 0; i < 3 && !pad->IsOnPanelB(); ++i) press(engine::GamepadButton::DPadRight);
    ASSERT_TRUE(pad->IsOnPanelB()) << hoveredName();
    ASSERT_EQ(screen->GetCurrentSlot()->m_category, Category::BaseTexture);
    // The fitted base sorts last in its row, so a step left from it stays in the grid.
    if (hoveredItem() && hoveredItem()->GetItem()->GetIdentifierName() == fittedBase)
        press(engine::GamepadButton::DPadLeft);
    ASSERT_NE(hoveredItem(), nullptr) << hoveredName();
    const std::string reached = hoveredItem()->GetItem()->GetIdentifierName();
    // If the pad stood on the fitted item, the checks that arriving fits nothing and that
    // confirming fits it would both pass without anything happening.
    ASSERT_NE(reached, fittedBase);
    EXPECT_EQ(Ship().GetUpgradeName("BaseTexture"), fittedBase) << "reaching a livery item does not fit it";
    press(engine::GamepadButton::South);
    EXPECT_EQ(Ship().GetUpgradeName("BaseTexture"), reached) << "the confirm button fits it";

    // Right of the grid, the colour panel's next-group button steps the group on confirm only.
    const std::string group = Ship().GetExtraInfo("BaseTexture", "ColorSelection").value_or("");
    ShipUpgradeColourGroupTypeSelection* colours = screen->m_colourableConfigDisplay.Get();
    ASSERT_NE(colours, nullptr);
    const UISelectable* next = colours->m_nextButton.Get();
    const UISelectable* builtinTab = colours->m_builtinColorsTabButton.Get();
    const UISelectable* customTab = colours->m_customColorsTabButton.Get();
    // Several presses may be needed to cross the grid. Which of the two tabs is met first depends
    // on the row the pad leaves from, so either ends the walk.
    for (int i = 0; i < 4 && pad->GetHoveredItem() != builtinTab && pad->GetHoveredItem() != customTab; ++i)
        press(engine::GamepadButton::DPadRight);
    // From the custom tab the built-in one lies to the left, so both ways meet here.
    if (pad->GetHoveredItem() == customTab) press(engine::GamepadButton::DPadLeft);
    ASSERT_EQ(pad->GetHoveredItem(), builtinTab) << hoveredName();
    press(engine::GamepadButton::DPadDown);
    ASSERT_EQ(pad->GetHoveredItem(), colours->m_groupSelectionButton.Get()) << hoveredName();
    press(engine::GamepadButton::DPadRight);
    ASSERT_EQ(pad->GetHoveredItem(), next) << hoveredName();
    // A missing entry reads as an empty text both times, so it compares equal to itself and still
    // differs once a group is written.
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorSelection").value_or(""), group) << "arriving edits nothing";
    press(engine::GamepadButton::South);
    EXPECT_NE(Ship().GetExtraInfo("BaseTexture", "ColorSelection").value_or(""), group) << "confirm steps the group";

    // A base texture can be customised: the side action button starts customising, and Back then
    // ends it without closing the category.
    engine::GameObject* customise = screen->m_customiseHierarchy.Get();
    // These two take turns: the offer to customise is shown while customising is off, and hidden
    // while it is on.
    engine::GameObject* allowed = screen->m_customiseIsAllowedHierarchy.Get();
    ASSERT_NE(customise, nullptr);
    ASSERT_NE(allowed, nullptr);
    ASSERT_TRUE(allowed->GetActiveSelf());
    EXPECT_FALSE(customise->GetActiveSelf());
    press(engine::GamepadButton::West);
    EXPECT_TRUE(customise->GetActiveSelf());
    EXPECT_FALSE(allowed->GetActiveSelf());
    // The same button closes the category at the end of this test. While customising is on, it
    // ends that first and goes no further.
    press(engine::GamepadButton::East);
    EXPECT_FALSE(customise->GetActiveSelf());
    EXPECT_TRUE(allowed->GetActiveSelf());
    ASSERT_TRUE(screen->m_categoryIsSelectedArea.Get()->GetActiveSelf()) << "Back left customising only";

    // Back to the slots and down to a livery art slot: its flip button, right of the grid.
    for (int i = 0; i < 8 && pad->IsOnPanelB(); ++i) press(engine::GamepadButton::DPadLeft);
    ASSERT_FALSE(pad->IsOnPanelB()) << hoveredName();
    // Each slot opens on arrival, so walking down changes the current slot until an art slot is
    // reached.
    for (int i = 0; i < 6 && screen->GetCurrentSlot()->m_category != Category::Livery; ++i)
        press(engine::GamepadButton::DPadDown);
    ASSERT_EQ(screen->GetCurrentSlot()->m_category, Category::Livery) << hoveredName();
    // Taken from the screen, so the test works on whichever art slot comes first in the list.
    const std::string artSlot = screen->GetCurrentSlot()->m_slotReferenceName;
    const std::string flip = Ship().GetExtraInfo(artSlot, "Flip").value_or("0");
    const UISelectable* flipButton = screen->m_liveryFlipButton.Get();
    // Crosses the whole grid. The items passed on the way are reached but not confirmed, so none
    // of them is fitted.
    for (int i = 0; i < 6 && pad->GetHoveredItem() != flipButton; ++i) press(engine::GamepadButton::DPadRight);
    ASSERT_EQ(pad->GetHoveredItem(), flipButton) << hoveredName();
    EXPECT_EQ(Ship().GetExtraInfo(artSlot, "Flip").value_or("0"), flip) << "arriving flips nothing";
    press(engine::GamepadButton::South);
    EXPECT_NE(Ship().GetExtraInfo(artSlot, "Flip").value_or("0"), flip) << "confirm flips the art";

    // The top action button opens the rename popup; cancelling it keeps the name.
    const std::string name = Ship().GetShipName();
    press(engine::GamepadButton::North);
    Seconds(0.5f);
    EditSingleStringPopup* popup = screen->GetTextPopup();
    ASSERT_NE(popup, nullptr) << "the pad renames";
    EXPECT_EQ(popup->GetCurrentText(), name);
    popup->Cancel();
    Seconds(1.0f);
    EXPECT_EQ(screen->GetTextPopup(), nullptr);

    // Not customising, Back closes the category.
    ASSERT_FALSE(customise->GetActiveSelf());
    press(engine::GamepadButton::East);
    EXPECT_FALSE(screen->m_categoryIsSelectedArea.Get()->GetActiveSelf());
}

// Plays real touches and key presses through the input system, where the tests before it click
// directly. A button that is covered, misplaced or not wired therefore fails here.
TEST_F(ShipUpgradeScreen, TouchesBuyRecolourAndRenameAndTheNextSaveHoldsThem) {
    OpenScreen();
    Save().ModifyResearch(11000);
    Save().ModifyCredits(5000 - Save().GetCredits());
    // Gives back the button without clicking it, because Tap needs its place on the screen.
    auto categoryFor = [&](Category type) -> TwoStateButton* {
        for (size_t i = 0; i < screen->m_categories.size(); ++i)
            for (Category c : screen->m_categories[i].m_categoryFilter)
                if (c == type) return screen->GetCategoryButtons()[i].Get();
        return nullptr;
    };
    auto slotButton = [&](const std::string& slot) -> UISelectable* {
        for (ShipUpgradeSlotButton* button : screen->GetSlotButtons())
            if (button->GetSlot()->m_slotReferenceName == slot) return button->GetSelectable();
        return nullptr;
    };
    ASSERT_NE(categoryFor(Category::Engine), nullptr);
    Tap(*categoryFor(Category::Engine));
    ASSERT_NE(slotButton("Engines"), nullptr);
    // The lists' entries scroll their own list's area.
    ASSERT_NE(screen->m_subcategoryScrollableArea.Get(), nullptr);
    for (ShipUpgradeSlotButton* button : screen->GetSlotButtons())
        EXPECT_EQ(dynamic_cast<TwoStateButtonScrollableArea*>(button->GetSelectable())->GetScrollArea(),
                  screen->m_subcategoryScrollableArea.Get());
    Tap(*slotButton("Engines"));
    ASSERT_NE(screen->m_scrollActiveArea.Get(), nullptr);
    for (ShipUpgradeItemButton* button : screen->GetItemButtons())
        EXPECT_EQ(dynamic_cast<TwoStateButtonScrollableArea*>(button->GetButton())->GetScrollArea(),
                  screen->m_scrollActiveArea.Get());
    ASSERT_NE(ItemButton("ShipUpgrade_Engines_Mk2"), nullptr);
    Tap(*ItemButton("ShipUpgrade_Engines_Mk2")->GetButton());
    ASSERT_EQ(screen->GetCurrentItem(), Item("ShipUpgrade_Engines_Mk2"));
    // By touch a short tap completes the purchase, without the long confirm that HoldToBuy plays.
    Tap(*screen->m_purchaseButtonSelectable.Get());
    EXPECT_EQ(Ship().GetUpgradeName("Engines"), "ShipUpgrade_Engines_Mk2");
    // 5000 less the price of 1700, the same sum as when buying with the held confirm.
    EXPECT_EQ(Save().GetCredits(), 3300);

    Tap(*categoryFor(Category::BaseTexture));
    Tap(*slotButton("BaseTexture"));
    // The colour panel has only just been shown and wires its buttons when it starts, so it needs
    // a few frames before it is tapped.
    Seconds(0.1f);
    ShipUpgradeColourGroupTypeSelection* panel = screen->m_colourableConfigDisplay.Get();
    const std::string before = Ship().GetExtraInfo("BaseTexture", "ColorSelection").value_or("0");
    Tap(*panel->m_nextButton.Get());
    const int32_t groups = static_cast<int32_t>(ShipUpgradeEquippableCatalogue::Instance()->GetAllColours().size());
    // Worked out with the wrap, so it holds for whichever group is fitted: with 10 groups, 2 gives
    // 3 and 9 gives 0.
    const std::string next = std::to_string((std::stoi(before) + 1) % groups);
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorSelection"), next);
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "false");

    Tap(*screen->m_renameShipButton.Get());
    Seconds(0.5f);
    EditSingleStringPopup* popup = screen->GetTextPopup();
    ASSERT_NE(popup, nullptr);
    // A physical keyboard types the name: a tap on the field starts typing behind its keyboard
    // mask, backspaces clear the old name and Enter accepts.
    TextEditorButton* editor = popup->m_textEditor.Get();
    ASSERT_NE(editor, nullptr);
    Tap(*editor);
    ASSERT_TRUE(editor->IsTyping());
    ASSERT_FALSE(editor->IsKeyboardOpen()) << "no on-screen keyboard on this machine";
    // 40 backspaces are more than the 25 characters a name can have, so the old name goes whatever
    // its length. The line break at the end stands for Enter.
    script.Type(std::u32string(40, U'\b') + U"Dawn Runner\n");
    // The typed text is read by the input system as frames run, so a few are stepped before
    // looking at the result.
    for (int frame = 0; frame < 3; ++frame) runtime->Step(kFrame);
    EXPECT_FALSE(editor->IsTyping()) << "Enter accepted";
    // Enter ended the typing but left the popup open; the button is what closes it.
    Tap(*popup->m_okButton.Get());
    Seconds(1.0f);
    EXPECT_EQ(screen->GetTextPopup(), nullptr);
    EXPECT_EQ(Ship().GetShipName(), "Dawn Runner");

    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    // Reads the file back over the live record, so the checks below are about what was written and
    // not what was in memory.
    ASSERT_EQ(campaign->Load(), SaveDataContainer::LoadError::NoError);
    const ShipUpgradeData& read = campaign_context::CurrentSave()->GetShipUpgradeData();
    EXPECT_EQ(read.GetUpgradeName("Engines"), "ShipUpgrade_Engines_Mk2");
    EXPECT_EQ(read.GetExtraInfo("BaseTexture", "ColorSelection"), next);
    EXPECT_EQ(read.GetShipName(), "Dawn Runner");
    EXPECT_EQ(campaign_context::CurrentSave()->GetCredits(), 3300);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Sets known colours in the record, opens the popup and compares the record before and after each
// step. This tells a write by the popup's own set-up from a write by a picker.
TEST_F(ShipUpgradeScreen, TheColourPopupsWriteTheShipsColoursAsTheyChangeAndSettingThemUpWritesNothing) {
    OpenScreen();
    OpenCategory(Category::BaseTexture);
    Seconds(0.1f);  // the panel, shown just now, wires its buttons when it starts
    ShipUpgradeColourGroupTypeSelection* panel = screen->m_colourableConfigDisplay.Get();
    ASSERT_NE(panel, nullptr);
    // Starts on the groups, so that the switch to custom colours seen below comes from the click.
    panel->SelectGroups();
    Ship().SetExtraInfo("BaseTexture", "Color3", "#102030");
    // Kept as an optional: an entry that is absent has to stay absent, which a default value would
    // hide.
    const auto before = Ship().GetExtraInfo("BaseTexture", "Color1");
    panel->m_customiseButton.Get()->OnClick.Invoke();
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "true") << "custom before the popup opens";
    Seconds(0.5f);
    ShipUpgradeCustomColourPopup* popup = panel->GetColourPopup();
    ASSERT_NE(popup, nullptr);
    // One picker for each ship colour, in order: entry 0 for "Color1" up to entry 2 for "Color3".
    ASSERT_EQ(popup->m_colorPicker.size(), 3u);
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "Color1"), before) << "set up without writing";
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "Color3"), "#102030");
    ASSERT_NE(popup->GetCamera(), nullptr);
    EXPECT_EQ(popup->GetCamera()->GetUpgradeReference(), "CustomLiveryColours");
    EXPECT_TRUE(popup->GetCamera()->GetGameObject().GetActiveSelf());

    // The third picker writes the third colour, and the panel's swatch shows it.
    popup->m_colorPicker[2].Get()->FromColor(engine::Color(0, 1, 0, 0.5f));
    // Alpha is dropped: green at half opacity is stored as plain "#00FF00".
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "Color3"), "#00FF00");
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "Color1"), before);
    EXPECT_FLOAT_EQ(panel->m_customColours[2].Get()->GetColor().g, 1.0f);
    // Kept now, because the popup is gone by the time the camera is checked again.
    ShipUpgradeCameraReference* camera = popup->GetCamera();
    UISelectable* done = nullptr;
    // Looks through the popup's direct children for the button by its name.
    for (size_t i = 0; i < popup->GetGameObject().GetChildCount(); ++i)
        if (popup->GetGameObject().GetChild(i)->GetName() == "DoneButton")
            done = popup->GetGameObject().GetChild(i)->GetComponent<UISelectable>();
    ASSERT_NE(done, nullptr);
    done->OnClick.Invoke();
    Seconds(1.0f);
    EXPECT_EQ(panel->GetColourPopup(), nullptr) << "dismissed";
    EXPECT_FALSE(camera->GetGameObject().GetActiveSelf()) << "the popup's own camera goes off with it";
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "true");

    // Back to the groups, then the popup opened and closed without a change: custom colours stay.
    panel->SelectGroups();
    // The click alone switches to custom colours, and the check after closing shows that this
    // stays without a change of colour.
    panel->m_customiseButton.Get()->OnClick.Invoke();
    Seconds(0.5f);
    ASSERT_NE(panel->GetColourPopup(), nullptr);
    // Closed through the popup manager this time, not with the Done button, so both ways out are
    // covered.
    OstervaineCommon::UIPopupManager::Instance()->DismissCurrentPopup();
    Seconds(1.0f);
    EXPECT_EQ(panel->GetColourPopup(), nullptr);
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "ColorCustom"), "true");
    EXPECT_EQ(Ship().GetExtraInfo("BaseTexture", "Color3"), "#00FF00");

    // A text slot's colour: one picker, "Color1" of the slot.
    OpenCategory(Category::LiveryText);
    OpenSlot("MainText");
    ASSERT_NE(screen->m_customiseTextColourButton.Get(), nullptr);
    screen->m_customiseTextColourButton.Get()->OnClick.Invoke();
    Seconds(0.5f);
    ShipUpgradeCustomColourPopup* text = screen->GetTextColourPopup();
    ASSERT_NE(text, nullptr);
    // The same kind of popup with a single picker: a text has one colour.
    ASSERT_EQ(text->m_colorPicker.size(), 1u);
    text->m_colorPicker[0].Get()->FromColor(engine::Color(1, 0, 0, 1));
    // Written under the text slot, so the base texture's entry of the same name is a separate
    // value.
    EXPECT_EQ(Ship().GetExtraInfo("MainText", "Color1"), "#FF0000");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Follows one painting from the canvas to the texture, the file and the hull, then through a
// failed write, a cancel and a reload. The pixel copies taken on the way are the states that later
// steps compare with.
TEST_F(ShipUpgradeScreen, ThePixelEditorPaintsTheLiveryInPlaceSavesItsFileAndKeepsThePaintingWhenTheWriteFails) {
    OpenScreen();
    OpenCategory(Category::Livery);
    OpenSlot("ArtNose");
    ASSERT_NE(ItemButton("Livery_Art_CustomA0"), nullptr);
    ItemButton("Livery_Art_CustomA0")->GetButton()->OnClick.Invoke();
    ASSERT_EQ(Ship().GetUpgradeName("ArtNose"), "Livery_Art_CustomA0");
    EXPECT_TRUE(screen->m_liveryCustomiseButtonHierarchy.Get()->GetActiveSelf());
    // Letter and number match the item just fitted, A0, and the file looked for below carries the
    // same pair in its name.
    engine::Texture* livery = CustomLiveryTextures::Instance()->GetCustomLivery("A", 0);
    ASSERT_NE(livery, nullptr);
    // A copy, because the editor paints straight into this texture.
    const std::vector<uint8_t> opening = livery->GetPixels();

    auto open = [&] {
        screen->m_liveryCustomiseButton.Get()->OnClick.Invoke();
        Seconds(0.5f);
        return screen->GetPixelEditor();
    };
    // Draws a red line from 0.2 to 0.8 across the canvas at height v, by calling the canvas
    // directly. Two strokes at different heights touch different pixels, so the second one changes
    // the picture as well.
    auto stroke = [&](CustomLiveryCanvasState& editor, float v) {
        CustomLiveryCanvas* canvas = editor.GetGameObject().GetComponentInChildren<CustomLiveryCanvas>(true);
        ASSERT_NE(canvas, nullptr);
        editor.SelectColor(engine::Color(1, 0, 0, 1));
        canvas->PressDown(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.2f, v}));
        canvas->Drag(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.8f, v}));
        canvas->PressUp(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.8f, v}));
    };
    CustomLiveryCanvasState* editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTexture(), livery) << "the store's own texture, painted in place";
    EXPECT_EQ(editor->GetTools().size(), 4u);
    // A finger's tap on the shipped painting: its collider reports where, and one pixel takes the colour.
    CustomLiveryCanvas* surface = editor->GetGameObject().GetComponentInChildren<CustomLiveryCanvas>(true);
    ASSERT_NE(surface, nullptr);
    // Blue, so that the tapped pixel can be told from the red strokes.
    editor->SelectColor(engine::Color(0, 0, 1, 1));
    Tap(*surface);
    EXPECT_EQ(editor->UndoMovesAvailable(), 1);
    int blue = 0;
    // Four bytes a pixel. The sum counts those whose first byte is 0 and whose third and fourth
    // are 255, so the opening picture must hold none for the count to be 1.
    for (size_t i = 0; i + 3 < livery->GetPixels().size(); i += 4)
        blue += livery->GetPixels()[i] == 0 && livery->GetPixels()[i + 2] == 255 && livery->GetPixels()[i + 3] == 255;
    EXPECT_EQ(blue, 1) << "one pixel";
    stroke(*editor, 0.5f);
    // Holds the blue pixel and the first red line. The file and the later cancel are both compared
    // with it.
    const std::vector<uint8_t> painted = livery->GetPixels();
    EXPECT_NE(painted, opening);
    editor->SaveAndClose();
    Seconds(1.0f);
    EXPECT_EQ(screen->GetPixelEditor(), nullptr);
    std::filesystem::path file;
    // Searches the whole data folder by file name, so the test does not depend on the folder the
    // painting is kept in. The path stays empty when nothing was written.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (entry.path().filename() == "Veltranix_CustomLivery_A0.png") file = entry.path();
    ASSERT_FALSE(file.empty()) << "the painting is written";
    const std::optional<engine::PngImage> written = engine::PngImage::Load(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->GetPixels(), painted) << "the file holds the painted pixels";
    EXPECT_EQ(Ship().GetUpgradeName("ArtNose"), "Livery_Art_CustomA0");
    // The ship's composed livery was drawn again with the painted slot in the nose's art, and the
    // dock's hull draws that picture.
    auto* booth = dynamic_cast<ShipLiveryPhotobooth*>(ShipLiveryRenderer::Instance());
    ASSERT_NE(booth, nullptr);
    // Names and renderers are parallel lists, so entry 0 has to be the nose before the renderer at
    // 0 is read as its art.
    ASSERT_EQ(booth->m_artSlotsSlotNames.at(0), "ArtNose");
    // Null when the nose's layer is missing or switched off, which fails the comparison instead of
    // reading a texture left from earlier.
    auto composedNoseArt = [&]() -> engine::Texture* {
        engine::Renderer* nose = booth->m_artSlots.at(0).Get();
        if (!nose || !nose->GetGameObject().GetActiveSelf()) return nullptr;
        return nose->GetMaterial()->GetMainTexture();
    };
    auto composed = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(Ship().GetLiveryOwner());
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(composed->IsReady());
    EXPECT_EQ(composedNoseArt(), livery);
    engine::GameObject* dockShip = engine::GameObject::Find("DockShip");
    ASSERT_NE(dockShip, nullptr);
    const SetShipLiveryTexture* hull = dockShip->GetComponent<SetShipLiveryTexture>();
    ASSERT_NE(hull, nullptr);
    ASSERT_FALSE(hull->GetLiveryMaterials().empty());
    EXPECT_EQ(hull->GetLiveryMaterials()[0]->GetTexture("_Tex0"), composed->GetTexture());

    // A store that cannot write: the editor stays open with the painting and says so.
    std::filesystem::remove(file);
    // A folder with the painting's name stands where the file should go, so opening it for writing
    // fails. The file has to be removed first, or the folder could not be made.
    std::filesystem::create_directory(file);
    editor = open();
    ASSERT_NE(editor, nullptr);
    stroke(*editor, 0.25f);
    const std::vector<uint8_t> second = livery->GetPixels();
    editor->SaveAndClose();
    Seconds(0.5f);
    // The same editor as before, not a new one opened after the failure.
    ASSERT_EQ(screen->GetPixelEditor(), editor) << "still open";
    EXPECT_EQ(livery->GetPixels(), second) << "nothing painted is lost";
    EXPECT_TRUE(editor->m_saveFailedHierarchy.Get()->GetActiveSelf());
    // Cancel puts back what the editor opened with: the first painting.
    editor->CancelAndClose();
    Seconds(1.0f);
    EXPECT_EQ(screen->GetPixelEditor(), nullptr);
    // Back to the first painting and not to the picture before it: cancelling undoes what was done
    // since the editor was opened this time.
    EXPECT_EQ(livery->GetPixels(), painted);
    // Takes the empty folder away, so that a real file can be written in its place below.
    std::filesystem::remove(file);

    // The painted pictures read again (as the menu's hand-over does) go into the same texture, and
    // the ship's livery is composed anew from them at once.
    const auto repainted = engine::PngWriter::Encode(
        livery->GetWidth(), livery->GetHeight(),
        std::vector<uint8_t>(static_cast<size_t>(livery->GetWidth() * livery->GetHeight()) * 4, 150));
    ASSERT_TRUE(repainted.has_value());
    {
        // The block ends the stream's life, which flushes and closes the file before it is read
        // again.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(repainted->data()), static_cast<std::streamsize>(repainted->size()));
    }
    CustomLiveryTextures::Instance()->RefreshInstant();
    // The pixels change inside the same texture object, so materials that already point at it do
    // not have to be given a new one.
    EXPECT_EQ(CustomLiveryTextures::Instance()->GetCustomLivery("A", 0), livery);
    EXPECT_EQ(livery->GetPixels()[0], 150);
    // Reading the pictures only marks the composed livery as out of date. It is drawn in the
    // frames stepped below, and then it is ready again.
    EXPECT_FALSE(composed->IsReady()) << "queued to be drawn again";
    Seconds(0.2f);
    EXPECT_TRUE(composed->IsReady());
    EXPECT_EQ(composedNoseArt(), livery);
    // Drawn anew into the same picture, so the hull's material still points at the right texture.
    EXPECT_EQ(hull->GetLiveryMaterials()[0]->GetTexture("_Tex0"), composed->GetTexture());
    std::filesystem::remove(file);
}

}  // namespace
