#include "game/ship/tractorbeam/TractorBeamPodCarryableItems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace {

using engine::Vector3;

// A grid of one-metre squares centred on the half metres.
class GridServices : public TractorBeamServices {
public:
    GridServices() { Provide(this); }
    ~GridServices() override { Withdraw(this); }
    bool GetGridSquareCentre(const Vector3& p, Vector3& centre) const override {
        centre = {std::floor(p.x) + 0.5f, p.y, std::floor(p.z) + 0.5f};
        return true;
    }
};

// The shipped ship's beam brings a supply pod in: it opens once aboard and its gear lies in the
// bay on grid squares, the ship's own loose gear; taken out and in again it gives nothing more.
TEST(ItemPodAboard, APodBroughtInSetsItsGearDownOnSquaresStillPartOfTheShip) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::AudioLayer audio;
    GridServices services;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    runtime.CreateGameObject("System", scene)->AddComponent<UpdateList>();
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    PositionConverter::SetShipSystems(ship);

    // The shipped supply pod: a medical kit and an extinguisher.
    engine::GameObject* podObject =
        content.Instantiate(*content.Load<engine::Template>("templates/tractorbeam/SupplyPod.json"));
    ASSERT_NE(podObject, nullptr);
    podObject->GetTransform().SetPosition({40, 0, -3.5f});
    podObject->SetActive(true);
    auto* grabbable = podObject->GetComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->GetComponent<TractorBeamPodCarryableItems>();
    ASSERT_EQ(pod->m_carryableItemsToSpawn.size(), 2u);
    runtime.StepFrames(1, 0.1);
    const size_t carriedBefore = ship->GetAllCarriables().size();

    // The beam works only while someone sits at its station.
    ship_test::TestHub hub;
    ship->GetShipStations()->GetTractorBeamStation()->SetImmediateInStation(
        runtime.CreateGameObject("Operator", scene)->AddComponent<ship_test::TestUser>());
    TractorBeam* beam = ship->GetTractorBeam();
    int finishes = 0;
    beam->OnTractorBeamFinish.Subscribe([&] { ++finishes; });
    beam->SetTarget(grabbable);
    ASSERT_TRUE(beam->CanGrab());
    beam->GrabObject();
    for (int i = 0; i < 600 && finishes == 0; ++i) {
        runtime.StepFrames(1, 0.1);
        if (!grabbable->IsOnBoardShip()) {
            EXPECT_EQ(ship->GetAllCarriables().size(), carriedBefore) << "nothing comes out before it is aboard";
        }
    }
    ASSERT_EQ(finishes, 1);
    ASSERT_TRUE(grabbable->IsOnBoardShip());
    EXPECT_TRUE(pod->IsDone());

    const auto& all = ship->GetAllCarriables();
    ASSERT_EQ(all.size(), carriedBefore + 2);
    engine::Transform& shipT = copy->GetTransform();
    for (size_t i = 0; i < 2; ++i) {
        CarryableItem* item = all[carriedBefore + i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetState(), CarryableItem::CarryableState::LooseItem);
        EXPECT_FALSE(item->IsDetatchedFromShip());
        EXPECT_EQ(item->GetTransform().GetParent(), ship->GetLooseItemsTransform());
        // Set down on the centre of the square under its node, on the deck.
        const Vector3 node = shipT.InverseTransformPoint(pod->m_alignmentNode[i]->GetPosition());
        const Vector3 at = item->GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(at.x, std::floor(node.x) + 0.5f);
        EXPECT_FLOAT_EQ(at.z, std::floor(node.z) + 0.5f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
    }
    // Several frames on they are still aboard, not drifting off.
    runtime.StepFrames(20, 0.05);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(all[carriedBefore + i]->IsDetatchedFromShip());
        EXPECT_TRUE(all[carriedBefore + i]->GetTransform().IsChildOf(&shipT));
    }

    // Out and back in: opened once, nothing more.
    grabbable->SetGrabbed(&shipT);
    grabbable->SetReleased(nullptr, false);
    grabbable->SetGrabbed(&shipT);
    grabbable->SetReleased(beam->GetMainObjectTransform(), true);
    EXPECT_EQ(ship->GetAllCarriables().size(), carriedBefore + 2);
    EXPECT_EQ(all[carriedBefore]->GetItemCategory(), CarryableItem::CarryableItemCategory::MedicalKit);
    EXPECT_EQ(all[carriedBefore + 1]->GetItemCategory(), CarryableItem::CarryableItemCategory::FireExtinguisher);
    int opened = 0;
    for (const std::string& e : audio.GetPostedEventNames()) opened += e == "SUPPLY_POD_OPEN";
    EXPECT_EQ(opened, 1);
    PositionConverter::SetShipSystems(nullptr);
}

}  // namespace
