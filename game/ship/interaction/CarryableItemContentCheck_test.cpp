/*
 * Tests the content check from both sides: the templates on disk must yield no lines, and
 * hand-built gear or racks with something wrong must yield a line that names it. GearCheck wires
 * up a sound item in its constructor, and GearFaults runs one Fault on a fresh copy of that set-up
 * per case. The resulting lines are joined into one string, so an empty string means a pass and a
 * substring search finds the expected fault.
 */
#include "game/ship/interaction/CarryableItemContentCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"

namespace {

using Category = CarryableItem::CarryableItemCategory;

// With everything in one string, a failed comparison with "" prints the whole list of problems.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(GearContent, TheShippedGearTemplatesAreSoundAndCoverTheCrewsFourKinds) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    EXPECT_EQ(Joined(CarryableItemContentCheck::CheckGearTemplates(content)), "");

    engine::Runtime runtime;
    runtime.SetContent(&content);
    std::set<Category> kinds;
    for (engine::Asset* asset :
         content.LoadAllAssets(CarryableItemContentCheck::c_gearTemplateFolder, typeid(engine::Template))) {
        engine::GameObject* copy = content.Instantiate(*dynamic_cast<engine::Template*>(asset));
        // Asserts rather than expects, because the next line dereferences the copy; the message
        // names the template.
        ASSERT_NE(copy, nullptr) << asset->GetContentPath();
        const auto* item = copy->GetComponent<CarryableItem>();
        ASSERT_NE(item, nullptr) << asset->GetContentPath();
        kinds.insert(item->GetItemCategory());
        if (const auto* kit = copy->GetComponent<MedicalKit>()) {
            // Stricter than CheckItem, which accepts a single charge.
            EXPECT_GE(kit->m_charges, 2);
        }
    }
    // A set drops duplicates, so two weapon templates count once, while a missing or a fifth kind
    // breaks the equality.
    EXPECT_EQ(kinds, (std::set<Category>{Category::ProjectileWeapon, Category::FireExtinguisher, Category::MedicalKit,
                                         Category::SpaceSuit}));
}

// A sound item made in code; each case breaks one thing and expects the check to name it.
class GearCheck : public ::testing::Test {
public:
    // Sets neither m_dropBounceTime nor the two height limits, so ASoundItemPasses also relies on
    // the class defaults passing the check.
    GearCheck() {
        root = runtime.CreateGameObject("Gear");
        root->SetActive(false);
        root->AddComponent<engine::RigidBody>();
        item = root->AddComponent<CarryableItem>();
        item->m_rigidBody = root->GetComponent<engine::RigidBody>();
        // Parents each part directly to the root, so the check's walk upwards meets the root after
        // one step.
        auto child = [&](const char* name) { return runtime.CreateGameObject(name, nullptr, root); };
        item->m_hoverWithinCylinderTransform = &child("Visual")->GetTransform();
        item->m_handOffsetTransform = &child("Grip")->GetTransform();
        item->m_rackAttackTransform = &child("RackAttach")->GetTransform();
        item->m_physicsEnabledTransform = child("Physics");
        item->m_itemDroppedOnBoardHierarchy = child("Marker");
        item->m_softColliderHierarchy = child("Soft");
        sensor = child("Sensor")->AddComponent<CarryableItemTrigger>();
        sensor->m_carriableItem = item;
        item->m_interactionStartPositions.push_back(child("Stand")->AddComponent<InteractionPosition>());
    }
    // Leaves the item's category alone; the caller sets it, or leaves it unset to get a kit on the
    // wrong kind of item. m_item has to be filled in, or that fault would be reported ahead of the
    // charges.
    MedicalKit* AddKit(int charges) {
        auto* kit = root->AddComponent<MedicalKit>();
        kit->m_item = item;
        kit->m_charges = charges;
        return kit;
    }

    // These members are public because the lambdas in the fault table are not members of the
    // fixture, yet use the runtime, the sensor and AddKit.
    engine::Runtime runtime;
    engine::GameObject* root = nullptr;
    CarryableItem* item = nullptr;
    CarryableItemTrigger* sensor = nullptr;
};

// breakIt gets the fixture along with the item, since some faults lie outside the item: a foreign
// transform, the sensor's link or an added kit. expected is a part of the line, not all of it.
struct Fault {
    const char* name;
    std::function<void(GearCheck&, CarryableItem&)> breakIt;
    const char* expected;
};

class GearFaults : public GearCheck, public ::testing::WithParamInterface<Fault> {};

TEST_F(GearCheck, ASoundItemPasses) {
    EXPECT_EQ(Joined(CarryableItemContentCheck::CheckItem(*item)), "");
    // Category and kit have to change together, as either one alone is a fault.
    item->m_category = Category::MedicalKit;
    AddKit(2);
    EXPECT_EQ(Joined(CarryableItemContentCheck::CheckItem(*item)), "");
}

TEST_P(GearFaults, IsNamed) {
    GetParam().breakIt(*this, *item);
    const std::string problems = Joined(CarryableItemContentCheck::CheckItem(*item));
    // Looks for a substring, so further problem lines do not fail the case; the full list is
    // printed when the expected one is absent.
    EXPECT_NE(problems.find(GetParam().expected), std::string::npos) << problems;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GearFaults,
    ::testing::Values(
        Fault{"NoGrip", [](GearCheck&, CarryableItem& i) { i.m_handOffsetTransform = nullptr; },
              "no m_handOffsetTransform"},
        Fault{"GripOutsideTheItem",
              [](GearCheck& f, CarryableItem& i) {
                  // Made without a parent, so the walk upwards ends without meeting the item's
                  // root.
                  i.m_rackAttackTransform = &f.runtime.CreateGameObject("Elsewhere")->GetTransform();
              },
              "m_rackAttackTransform lies outside the item"},
        Fault{"NoStandingPoint", [](GearCheck&, CarryableItem& i) { i.m_interactionStartPositions.clear(); },
              "no standing point"},
        Fault{"NoSensor", [](GearCheck& f, CarryableItem&) { f.sensor->m_carriableItem = nullptr; },
              "no sensing collider"},
        Fault{"NoBounceTime", [](GearCheck&, CarryableItem& i) { i.m_dropBounceTime = 0.0f; },
              "m_dropBounceTime must be above 0"},
        Fault{"KitWithoutCharges",
              [](GearCheck& f, CarryableItem& i) {
                  // Without the matching category the check would report the kit as misplaced and
                  // not look at its charges.
                  i.m_category = Category::MedicalKit;
                  f.AddKit(0);
              },
              "m_charges must be at least 1"},
        Fault{"KitCategoryWithoutKit", [](GearCheck&, CarryableItem& i) { i.m_category = Category::MedicalKit; },
              "without its MedicalKit"},
        Fault{"KitOnARifle", [](GearCheck& f, CarryableItem&) { f.AddKit(2); }, "not of category MedicalKit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RackContent, RacksNeedSlotsAStandingPointAndATouchTargetToMove) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Rack");
    o->SetActive(false);
    auto* rack = o->AddComponent<EquipmentRack>();
    // One bare rack yields both lines, which shows that a missing slot does not hide a missing
    // standing point.
    const std::string bare = Joined(CarryableItemContentCheck::CheckRack(*rack));
    EXPECT_NE(bare.find("a rack without slots"), std::string::npos) << bare;
    EXPECT_NE(bare.find("no standing point"), std::string::npos) << bare;

    // Two slots, because the touch target rule applies to that number alone. m_moveCollider is not
    // set here, so the rule firing also depends on its default being on.
    for (int i = 0; i < 2; ++i)
        rack->m_equipmentPositions.push_back(&runtime.CreateGameObject("Slot", nullptr, o)->GetTransform());
    rack->m_interactionStartPositions.push_back(
        runtime.CreateGameObject("Stand", nullptr, o)->AddComponent<InteractionPosition>());
    const std::string twoSlots = Joined(CarryableItemContentCheck::CheckRack(*rack));
    EXPECT_NE(twoSlots.find("has no m_touchTarget"), std::string::npos) << twoSlots;

    // The one change since the last check, so the empty result pins the earlier complaint on the
    // missing target.
    rack->m_touchTarget = &runtime.CreateGameObject("Touch", nullptr, o)->GetTransform();
    EXPECT_EQ(Joined(CarryableItemContentCheck::CheckRack(*rack)), "");
}

}  // namespace
