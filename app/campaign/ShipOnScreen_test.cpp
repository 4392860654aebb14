// The campaign's ship at the shipped hub's dock, opened headless the way `--base SLOT` opens it:
// every outside slot shows the record's item with its parts, the hull draws the record's livery,
// and the upgrade screen's hooks show the ship anew or hide it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/FreshCampaignFixture.h"
#include "app/BaseRequest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/campaign/ship/ShipUpgradeScreenShip.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/frame/FlashManager.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frontend/ShipLiveryPhotobooth.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

// Steps a fresh campaign's base frame by frame and compares three views of one ship: the upgrade
// record in the current save, the objects built under DockShip, and the picture the texture pool
// associates with the livery's owner. OpenBase comes first in both tests because it fills the
// pointers that the other helpers and checks read. The second test then changes the record, hides
// and resets the ship, and lets time pass before it looks at the objects again. Both tests end by
// requiring that no error was logged.
constexpr double kFrame = 1.0 / 30;

class ShipOnScreen : public FreshCampaignFixture {
protected:
    ShipOnScreen() : FreshCampaignFixture("ship-on-screen") {}

    // `--base 0`, the new-game cutscene played out, and the parts' loads given time.
    void OpenBase() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        // The flow is tested for null before anything else is asked of it, so this may be called
        // from the first frame on, before the base has its flow.
        auto normal = [] {
            BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            return flow && !flow->GetCutscene() && BattleStationNavigation::Instance()->GetCurrentArea();
        };
        // At most 30 * 120 = 3600 steps of 1/30 s, two minutes of game time. The loop ends as soon
        // as the base is in normal play; the bound keeps a cutscene that does not end from hanging
        // the run.
        for (int frame = 0; frame < 30 * 120 && !normal(); ++frame) runtime->Step(kFrame);
        ASSERT_TRUE(normal()) << *failure;
        Settle();
        engine::GameObject* dock = engine::GameObject::Find("DockShip");
        ASSERT_NE(dock, nullptr);
        screen = dock->GetComponent<ShipUpgradeScreenShip>();
        livery = dock->GetComponent<SetShipLiveryTexture>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(livery, nullptr);
        dock->GetComponentsInChildren(references, true);
    }
    // Runs 60 steps of 1/30 s, two seconds of game time, without asking whether anything is still
    // loading.
    void Settle() {
        for (int frame = 0; frame < 60; ++frame) runtime->Step(kFrame);
    }
    // Fetches the current save at each call, so the checks read the live record and not a copy.
    static ShipUpgradeData& Ship() { return campaign_context::CurrentSave()->GetShipUpgradeData(); }
    // Searches the list OpenBase gathered, so it finds nothing before that. An unknown slot name
    // gives null.
    ShipUpgradeSystemReference* Slot(const std::string& name) const {
        for (ShipUpgradeSystemReference* reference : references)
            if (reference->GetSlotReference() == name) return reference;
        return nullptr;
    }
    // Gives the messages and not a count, so a comparison with an empty list prints what was
    // logged when it fails.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    // These point at components that belong to the scene; the fixture does not own them.
    ShipUpgradeScreenShip* screen = nullptr;
    SetShipLiveryTexture* livery = nullptr;
    std::vector<ShipUpgradeSystemReference*> references;
};

TEST_F(ShipOnScreen, TheDockShowsEverySlotsItemWithItsPartsAndTheHullInTheRecordsLivery) {
    OpenBase();
    ASSERT_TRUE(screen->IsSetUp());
    // An exact count: a slot added to or taken from the dock's ship has to be reflected here.
    ASSERT_EQ(references.size(), 7u);
    for (ShipUpgradeSystemReference* reference : references) {
        const std::string slot = reference->GetSlotReference();
        // The cast gives null for an empty slot and for an item of another kind alike, so the one
        // check below covers both.
        auto* item = dynamic_cast<ShipUpgradeEquippableCatalogueItem*>(Ship().GetUpgrade(slot));
        ASSERT_NE(item, nullptr) << slot;
        EXPECT_EQ(reference->GetUpgrade(), item) << slot;
        ASSERT_EQ(reference->GetCreatedObjects().size(), item->GetTemplatesSoftReference().size()) << slot;
        // Needed beside the count above: an item without templates would give 0 == 0 and pass with
        // nothing on show.
        ASSERT_FALSE(reference->GetCreatedObjects().empty()) << slot << " shows its item";
        for (const auto& part : reference->GetCreatedObjects()) {
            EXPECT_EQ(part->GetName(), item->GetName());
            EXPECT_EQ(part->GetComponent<ShipUpgradeSpawnedBySystem>()->GetSpawnedBySystem(), reference);
            std::vector<engine::Renderer*> drawn;
            part->GetComponentsInChildren(drawn, false);
            EXPECT_FALSE(drawn.empty()) << slot << ": its model is placed";
        }
        ASSERT_NE(reference->GetFlashManager(), nullptr) << slot << " flashes on the upgrade screen";
    }
    EXPECT_EQ(Slot("Weapon01")->GetCreatedObjects()[0]->GetParent()->GetName(), "Mount0");

    // The hull draws the livery material's shared copy, with the record's livery as the livery
    // booth composed it (drawn by now), not the bare base texture.
    auto* base = dynamic_cast<ShipUpgradeEquippableLiveryCatalogueItem*>(Ship().GetUpgrade("BaseTexture"));
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->GetTexture(), nullptr);
    const std::vector<engine::Material*> copies = livery->GetLiveryMaterials();
    ASSERT_EQ(copies.size(), 1u);
    auto composed = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(Ship().GetLiveryOwner());
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(composed->IsReady());
    EXPECT_GE(composed->GetUsers(), 1) << "the dock's model holds it";
    EXPECT_EQ(copies[0]->GetTexture("_Tex0"), composed->GetTexture());
    // Together with the line above this shows that composing made a picture of its own and did not
    // hand the base's texture through.
    EXPECT_NE(copies[0]->GetTexture("_Tex0"), base->GetTexture());
    std::vector<engine::Renderer*> renderers;
    engine::GameObject::Find("DockShip")->GetComponentsInChildren(renderers, false);
    // Compares material pointers, so a renderer with another material that merely looks the same
    // does not count. One renderer with the copy is enough.
    const bool hullDrawsCopy = std::any_of(renderers.begin(), renderers.end(), [&](engine::Renderer* r) {
        const auto materials = r->GetSharedMaterials();
        return std::find(materials.begin(), materials.end(), copies[0]) != materials.end();
    });
    EXPECT_TRUE(hullDrawsCopy);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShipOnScreen, ANewShipIsShownByResetShipAndAFinalHideShipHidesTheModel) {
    OpenBase();
    ShipUpgradeSystemReference* port = Slot("Weapon01");
    ASSERT_NE(port, nullptr);
    Ship().SetUpgrade("Weapon01", ShipUpgradeDataCatalogue::Upgrade("ShipUpgrade_DualPod_Mk1"), false);
    auto* hazard = dynamic_cast<ShipUpgradeEquippableLiveryCatalogueItem*>(
        ShipUpgradeDataCatalogue::Upgrade("Livery_Base_Hazard"));
    ASSERT_NE(hazard, nullptr);
    Ship().SetUpgrade("BaseTexture", hazard, false);

    // Hidden first, so that the slot being active further down is the work of ResetShip and not
    // left over from the opening.
    screen->HideShip();
    EXPECT_FALSE(port->GetGameObject().IsActiveInHierarchy());
    screen->ResetShip();
    Settle();
    ASSERT_TRUE(port->GetGameObject().IsActiveInHierarchy());
    // The new pod puts up two parts, listed in the order of their mounts: entry 0 under Mount0,
    // entry 1 under Mount1.
    ASSERT_EQ(port->GetCreatedObjects().size(), 2u);
    EXPECT_EQ(port->GetCreatedObjects()[0]->GetParent()->GetName(), "Mount0");
    EXPECT_EQ(port->GetCreatedObjects()[1]->GetParent()->GetName(), "Mount1");
    EXPECT_EQ(port->GetCreatedObjects()[1]->GetName(), "ShipUpgrade_DualPod_Mk1");
    // The new base is drawn into the ship's own livery picture again.
    auto composed = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(Ship().GetLiveryOwner());
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(composed->IsReady());
    EXPECT_EQ(livery->GetLiveryMaterials()[0]->GetTexture("_Tex0"), composed->GetTexture());
    auto* booth = dynamic_cast<ShipLiveryPhotobooth*>(ShipLiveryRenderer::Instance());
    ASSERT_NE(booth, nullptr);
    // The booth's own base layer carries the bare hazard texture, while the hull's material above
    // carries the composed picture.
    EXPECT_EQ(booth->m_baseTextureRenderer.Get()->GetMaterial()->GetMainTexture(), hazard->GetTexture());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
