// The ship upgrade screen in a window, opened with a fresh campaign as `--base 0` opens it: the
// engines slot open on its camera with the next engine previewed, then bought; and the livery
// pixel editor with a stroke painted, which once saved shows in the ship's composed livery. The shots stay in the temp folder
// ("vx-windowed-ship-upgrades", "vx-windowed-livery-editor") for a look.
#include <gtest/gtest.h>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeItemButton.h"
#include "game/campaign/upgrades/ShipUpgradeScreenController.h"
#include "game/campaign/upgrades/ShipUpgradeSlotButton.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvas.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/window/PngWriter.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

// Works the upgrade screen through its buttons' own click events and judges the result twice: in
// the pixels of shots taken before and after, and in the save or the composed livery. Both tests
// take the same path: start a campaign, open the base, go to the upgrades area, then click a
// category, a slot and an item in that order. Each row of buttons is fetched only after the click
// before it. Game, save folder, frame running and shots are used straight from the fixture base.
class WindowedShipUpgradeScreen : public WindowedCampaignFixture {};

TEST_F(WindowedShipUpgradeScreen, TheEnginesSlotWithTheNextEnginePreviewedThenBought) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    // A fatal assertion inside a helper ends only that helper, so the wrapper is what stops the
    // test here; without it the lines below would run on a campaign that never started.
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-ship-upgrades"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    // Both currencies are topped up before anything is bought, so the purchase does not hang on
    // what a fresh campaign starts with.
    campaign_context::CurrentSave()->ModifyResearch(4000);
    campaign_context::CurrentSave()->ModifyCredits(4000);
    BattleStationNavigation::Instance()->GoToArea(
        game->GetRuntime().FindGameObject("ShipUpgrades")->GetComponent<BattleStationArea>());
    Run(30 * 3);
    auto* screen = game->GetRuntime().FindGameObject("ShipUpgradesScreen")->GetComponent<ShipUpgradeScreenController>();
    ASSERT_NE(screen, nullptr);
    // Taken before the first click, as the baseline that the preview shot is compared with.
    const engine::FramePixels closed = Shoot("screen.png");
    // Buttons and categories are paired by index: if the reactor category sits at index 2, button
    // 2 is clicked. Only the first entry of each filter is looked at, so every category needs at
    // least one.
    for (size_t i = 0; i < screen->m_categories.size(); ++i)
        if (screen->m_categories[i].m_categoryFilter[0] == ShipUpgradeScreenController::CategoryType::Reactor)
            screen->GetCategoryButtons()[i].Get()->OnClick.Invoke();
    // A name that matches no button clicks nothing and fails nothing here; it would come out only
    // in the later checks on the shots and the save.
    for (ShipUpgradeSlotButton* slot : screen->GetSlotButtons())
        if (slot->GetSlot()->m_slotReferenceName == "Engines") slot->GetSelectable()->OnClick.Invoke();
    for (ShipUpgradeItemButton* item : screen->GetItemButtons())
        if (item->GetItem()->GetIdentifierName() == "ShipUpgrade_Engines_Mk2") item->GetButton()->OnClick.Invoke();
    Run(30 * 2);
    const engine::FramePixels preview = Shoot("engines_preview.png");
    EXPECT_GT(Colours(preview), 8u) << "the lists, the panel and the ship show";
    EXPECT_GT(Changed(closed, preview), 500u) << "the slot's camera and the lists";
    // Takes no argument: it buys what the screen has current, which the item click above made the
    // Mk2 engine.
    screen->PurchaseCurrent();
    Run(30);
    Shoot("engines_bought.png");
    // Read from the save and not from the screen, under the same name the slot was found by.
    EXPECT_EQ(campaign_context::CurrentSave()->GetShipUpgradeData().GetUpgradeName("Engines"),
              "ShipUpgrade_Engines_Mk2");
}

TEST_F(WindowedShipUpgradeScreen, ThePixelEditorShowsItsPaintingAndAStrokeOnIt) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-livery-editor"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    BattleStationNavigation::Instance()->GoToArea(
        game->GetRuntime().FindGameObject("ShipUpgrades")->GetComponent<BattleStationArea>());
    Run(30 * 3);
    auto* screen = game->GetRuntime().FindGameObject("ShipUpgradesScreen")->GetComponent<ShipUpgradeScreenController>();
    ASSERT_NE(screen, nullptr);
    for (size_t i = 0; i < screen->m_categories.size(); ++i)
        if (screen->m_categories[i].m_categoryFilter[0] == ShipUpgradeScreenController::CategoryType::BaseTexture)
            screen->GetCategoryButtons()[i].Get()->OnClick.Invoke();
    for (ShipUpgradeSlotButton* slot : screen->GetSlotButtons())
        if (slot->GetSlot()->m_slotReferenceName == "ArtNose") slot->GetSelectable()->OnClick.Invoke();
    for (ShipUpgradeItemButton* item : screen->GetItemButtons())
        if (item->GetItem()->GetIdentifierName() == "Livery_Art_CustomA0") item->GetButton()->OnClick.Invoke();
    // Comes after the custom art item is clicked, since the editor opens on the current choice.
    screen->CustomiseLiveryArt();
    Run(30);
    CustomLiveryCanvasState* editor = screen->GetPixelEditor();
    ASSERT_NE(editor, nullptr);
    const engine::FramePixels opened = Shoot("editor_open.png");
    CustomLiveryCanvas* canvas = editor->GetGameObject().GetComponentInChildren<CustomLiveryCanvas>(true);
    ASSERT_NE(canvas, nullptr);
    // In bytes this is 255, 51, 26 (0.2 * 255 = 51, 0.1 * 255 = 25.5, rounded up), the colour
    // searched for in the composed livery further down. Change both together.
    editor->SelectColor(engine::Color(1, 0.2f, 0.1f, 1));
    // One stroke is a press, a drag and a release, in that order. The last pair is the point on
    // the canvas as fractions of its size, so this runs level at half height from 0.1 to 0.9 of
    // the width. The single drag leaves the canvas to fill in everything between.
    canvas->PressDown(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.1f, 0.5f}));
    canvas->Drag(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.9f, 0.5f}));
    canvas->PressUp(UISelectable::InteractionData({0, 0}, {}, nullptr, {0.9f, 0.5f}));
    Run(2);
    const engine::FramePixels painted = Shoot("editor_stroke.png");
    EXPECT_GT(Colours(opened), 8u) << "the painting, the picker and the buttons show";
    EXPECT_GT(Changed(opened, painted), 20u) << "the stroke shows on the painting";

    // Saved, the stroke reaches the ship: the livery booth composes the record's livery anew with
    // the painted art, and that picture is the one the dock's hull and the mission's hull draw.
    const ShipUpgradeData& ship = campaign_context::CurrentSave()->GetShipUpgradeData();
    auto livery = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(ship.GetLiveryOwner());
    ASSERT_NE(livery, nullptr);
    ASSERT_TRUE(livery->IsReady());
    // Must be read before the save, as the same texture entry is composed again afterwards and the
    // old picture would be gone.
    engine::FramePixels before;
    ASSERT_TRUE(game->GetRenderer().ReadPixels(*livery->GetRenderTexture(), before.rgba, before.width, before.height));
    editor->SaveAndClose();
    Run(30);
    ASSERT_EQ(screen->GetPixelEditor(), nullptr);
    ASSERT_TRUE(livery->IsReady());
    engine::FramePixels after;
    ASSERT_TRUE(game->GetRenderer().ReadPixels(*livery->GetRenderTexture(), after.rgba, after.width, after.height));
    // Written ahead of the pixel checks, so the picture is there to look at when one of them
    // fails.
    engine::PngWriter::Write((folder / "livery_painted.png").string(), after.width, after.height, after.rgba);
    ASSERT_EQ(after.width, before.width);
    const engine::Rgb stroke{255, 51, 26};
    int strokePixels = 0;
    // Counts a pixel only if it is near the stroke's colour now and was not before, so similar
    // reds already in the livery add nothing.
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            strokePixels += engine::Near(after.At(x, y), stroke, 30) && !engine::Near(before.At(x, y), stroke, 30);
    EXPECT_GT(strokePixels, 80) << "the painted stroke (0.8 of the art's width) in the composed livery";
    const auto* dock = game->GetRuntime().FindGameObject("DockShip")->GetComponent<SetShipLiveryTexture>();
    ASSERT_NE(dock, nullptr);
    // Compares the texture objects themselves: the hull must draw this very livery, and a copy
    // with equal pixels would not pass.
    EXPECT_EQ(dock->GetLiveryMaterials()[0]->GetTexture("_Tex0"), livery->GetTexture());
}

}  // namespace
