/*
 * Builds a small ship with selectables that should be left out for different reasons, then checks
 * which remain and which becomes the default. A fake hub supplies the ship's systems object, so
 * the tests can also take away the ship or the hub itself.
 */
#include "game/interface/filters/UIInteractionFilterMaskUnderShipByLayer.h"

#include <gtest/gtest.h>

#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/testing/MissionSeamFakes.h"

namespace {

using interface_test::InterfaceFixture;

class UIInteractionFilterMaskUnderShipByLayerTest : public InterfaceFixture {
protected:
    UIInteractionFilterMaskUnderShipByLayerTest() {
        ship = runtime.CreateGameObject("ShipSystems");
        engine::GameObject* deck = runtime.CreateGameObject("Deck", nullptr, ship);
        first = Make("Console", {100, 100}, shipLayer, {10, 10}, 0, deck);
        Make("Overlay", {120, 100}, ui, {10, 10}, 0, deck);
        Make("Disabled", {140, 100}, shipLayer, {10, 10}, 0, deck)->SetInteractionEnabled(false);
        engine::GameObject* closed = runtime.CreateGameObject("ClosedRoom", nullptr, ship);
        Make("Hidden", {160, 100}, shipLayer, {10, 10}, 0, closed);
        // Switching off the room makes Hidden inactive through its parent, not by its own
        // interaction flag.
        closed->SetActive(false);
        second = Make("Door", {180, 100}, shipLayer, {10, 10}, 0, ship);
        // On the right layer but without the ship above it.
        Make("Elsewhere", {200, 100}, shipLayer);
        mask = runtime.CreateGameObject("Mask")->AddComponent<UIInteractionFilterMaskUnderShipByLayer>();
        mask->SetLayerMask(engine::LayerMask::FromLayer(shipLayer));
        hub.shipSystems = ship;
    }

    std::vector<std::string> Names() {
        std::vector<UISelectable*> all;
        mask->GetAllSelectable(all);
        std::vector<std::string> names;
        for (const UISelectable* s : all) names.push_back(s->GetGameObject().GetName());
        return names;
    }

    // Initialised before the constructor body runs, which already uses it.
    const int shipLayer = engine::LayerMask::kDefaultLayer;
    mission_fakes::FakeHub hub;
    engine::GameObject* ship = nullptr;
    UISelectable* first = nullptr;
    UISelectable* second = nullptr;
    UIInteractionFilterMaskUnderShipByLayer* mask = nullptr;
};

TEST_F(UIInteractionFilterMaskUnderShipByLayerTest, OnlyActiveEnabledSelectablesOfItsLayersUnderTheShipInTreeOrder) {
    // Console comes first because Deck, its parent, was added to the ship before Door.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Console", "Door"}));
    EXPECT_EQ(mask->GetDefaultItem(), first);
    second->SetIsDefault(true);
    EXPECT_EQ(mask->GetDefaultItem(), second);
    EXPECT_TRUE(mask->MatchesFilter(*first));
}

TEST_F(UIInteractionFilterMaskUnderShipByLayerTest, WithoutAShipOrAHubThereIsNothingToSelect) {
    // The hub is still found here but has no ship to give.
    hub.shipSystems = nullptr;
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(mask->GetDefaultItem(), nullptr);
    // Now no hub is found at all; the previous finder is put back at the end because it is shared
    // beyond this test.
    const MissionInputState::Finder previous = MissionInputState::SetFinder(nullptr);
    EXPECT_TRUE(Names().empty());
    MissionInputState::SetFinder(previous);
}

}  // namespace
