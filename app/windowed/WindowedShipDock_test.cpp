// The campaign ship at the hub's dock in a window, opened with a fresh campaign as `--base 0`
// opens it: the upgrade area's view shows the ship in the livery the livery booth composed, and a
// campaign save writes the slot picture whose file holds exactly the pixels the booth drew. The
// shots stay in the temp folder ("vx-windowed-ship-dock") for a look.
#include <gtest/gtest.h>

#include <string>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/ship/ShipLiveryColours.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frontend/PhotoBoothManager.h"

namespace {

class WindowedShipDock : public WindowedCampaignFixture {};

TEST_F(WindowedShipDock, TheShipAtTheDockAndTheSlotPictureAsDrawn) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-ship-dock"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());

    // The upgrade area's camera looks at the dock: the hull fills the middle of the view.
    BattleStationNavigation::Instance()->GoToArea(
        game->GetRuntime().FindGameObject("ShipUpgrades")->GetComponent<BattleStationArea>());
    Run(30 * 4);
    engine::FramePixels dock;
    EXPECT_TRUE(game->Frame(1.0 / 30));
    EXPECT_TRUE(game->Capture(dock.rgba, dock.width, dock.height));
    game->WriteScreenshot(folder / "ship_at_dock.png");
    game->Present();
    const engine::Rgb sky = dock.At(2, 2);
    EXPECT_GT(dock.CountDifferent(dock.width / 3, dock.height / 3, 2 * dock.width / 3, 2 * dock.height / 3, sky),
              dock.width * dock.height / 20)
        << "the ship fills the middle of the view";

    // The hull wears the livery as the livery booth composed it: the base texture in the record's
    // first livery colour around the art and the ship's name.
    const ShipUpgradeData& ship = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetShipUpgradeData();
    auto livery = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(ship.GetLiveryOwner());
    ASSERT_NE(livery, nullptr);
    ASSERT_TRUE(livery->IsReady());
    engine::FramePixels painted;
    ASSERT_TRUE(
        game->GetRenderer().ReadPixels(*livery->GetRenderTexture(), painted.rgba, painted.width, painted.height));
    engine::PngWriter::Write((folder / "livery.png").string(), painted.width, painted.height, painted.rgba);
    EXPECT_EQ(painted.width, 512);
    const engine::Color first = ShipLiveryColours::Get(ship)[0];
    const engine::Rgb expected{static_cast<int>(first.r * 255 + 0.5f), static_cast<int>(first.g * 255 + 0.5f),
                               static_cast<int>(first.b * 255 + 0.5f)};
    // Inside a panel of the lower left, clear of the lines, the art and the name.
    EXPECT_TRUE(engine::Near(painted.At(64, 448), expected, 6)) << painted.At(64, 448) << " against " << expected;
    EXPECT_GT(painted.CountDifferent(0, 0, painted.width, painted.height, expected), painted.width * 2)
        << "art and text over the base";

    // A campaign save: the slot's file holds what the booth drew, pixel for pixel.
    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    auto* manager = dynamic_cast<PhotoBoothManager*>(ShipAndCrewPhotoUpdater::Instance());
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 30 && manager->IsProcessing(); ++i) Run(1);
    ASSERT_FALSE(manager->IsProcessing());
    const engine::Texture* drawn = manager->LoadShipAndCrewPhoto(campaign->GetCurrentSlot());
    ASSERT_NE(drawn, nullptr);
    std::string error;
    const auto png =
        engine::PngImage::Load(folder / "data" / manager->GetShipAndCrewPhotoName(campaign->GetCurrentSlot()), &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->GetWidth(), 256);
    EXPECT_EQ(png->GetPixels(), drawn->GetPixels());
    EXPECT_NE(drawn, manager->m_defaultShipAndCrewImage);
}

}  // namespace
