// Tag progress of one item and the tag manager's screen-centre choice, on items whose markers are
// placed by hand at a distance from the screen centre.
#include "game/control/tagging/TaggableItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "game/control/tagging/HackableTagMarker.h"
#include "game/control/tagging/TagManager.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/testing/TrackingTestWorld.h"

namespace {

// Time and order are in the tests' hands: they call Choose and TickBy directly, and Frame runs no
// marker tick, so markers stay where Place put them.
class TaggingTest : public tracking_test::TrackingTestWorld {
protected:
    TaggingTest() { manager = runtime.CreateGameObject("TagManager")->AddComponent<TagManager>(); }

    // A registered, taggable item whose marker sits `distance` to the right of the centre.
    TaggableItem* Item(const std::string& name, float distance, bool navigation = false) {
        engine::GameObject* object = runtime.CreateGameObject(name);
        TaggableItem* item = object->AddComponent<TaggableItem>();
        item->m_isNavigationTaggable = navigation;
        engine::GameObject* markerObject = runtime.CreateGameObject(name + "Marker");
        TaggableUIMarker* marker = markerObject->AddComponent<TaggableUIMarker>();
        // No template is set, so Awake makes no marker; this one is attached by hand and must be
        // there before SetTaggable, which shows it.
        item->m_tagMarker = markerObject;
        marker->SetUp(&object->GetTransform(), item);
        item->SetTaggable(true);
        // SetTaggable registers with the hub's manager, if there is one; the fixture's own manager
        // is told here.
        manager->RegisterTaggableItem(item);
        Place(item, distance);
        return item;
    }
    // PlaceAt also marks the marker as placed, without which its distance would read as the
    // largest float.
    static void Place(TaggableItem* item, float distance) { item->GetMarker()->PlaceAt({distance, 0, 0}); }
    // One frame: the manager chooses, then the items tick.
    void Frame(const std::vector<TaggableItem*>& items, float dt = c_frame) {
        // The choice comes first because the tick uses up the flag it sets.
        manager->Choose(1.0f);
        for (TaggableItem* item : items) item->TickBy(dt);
    }
    int Posted(const std::string& name) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    engine::AudioLayer audio;
    TagManager* manager = nullptr;
};

TEST_F(TaggingTest, AnItemHeldUnderTheCentreCompletesAfterItsTagTimeAndDecaysWhenLeft) {
    TaggableItem* item = Item("Beacon", 10.0f);
    int completions = 0;
    item->OnTagComplete().Subscribe([&] { ++completions; });
    manager->SetTaggingMode(true);
    int frames = 0;
    // The cap of 100 ends the loop if the tag does not complete.
    while (!item->IsTagComplete() && frames < 100) {
        Frame({item});
        ++frames;
    }
    // About 0.4 s of frames: the amount passes 1 on the twelfth or thirteenth 30th of a second.
    EXPECT_NEAR(frames * c_frame, 0.4f, 0.04f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Posted(TaggableItem::c_tagCompleteEvent), 1);
    EXPECT_FLOAT_EQ(item->GetProgress(), 1.0f);
    // A full ordinary item is no longer a candidate, so this frame neither tags nor completes it
    // again.
    Frame({item});
    EXPECT_EQ(completions, 1) << "a full tag completes once";

    // A second item left under the centre after 0.2 s falls back to 0 within 0.5 s.
    TaggableItem* other = Item("Other", 5.0f);
    // Six ticks of a 30th of a second over a tag time of 0.4 give 6 / 30 / 0.4 = 0.5.
    for (int i = 0; i < 6; ++i) Frame({other});
    EXPECT_NEAR(other->GetProgress(), 0.5f, 1e-4f);
    // 500 lies outside the radius of 120, so nothing flags the item and it decays.
    Place(other, 500.0f);
    // Fifteen ticks take off 15 / 30 = 0.5, down to a rounding remainder at most.
    for (int i = 0; i < 15; ++i) Frame({other});
    EXPECT_NEAR(other->GetProgress(), 0.0f, 1e-5f);
    // One more tick clamps any remainder to exactly 0, which IsTagEmpty asks for.
    Frame({other});
    EXPECT_TRUE(other->IsTagEmpty());
    EXPECT_FALSE(other->IsTagComplete());
}

TEST_F(TaggingTest, AnAmountOfExactlyOneIsNotYetAFullTag) {
    TaggableItem* item = Item("Beacon", 10.0f);
    item->SetTagAmount(0.5f);
    item->SetManualTaggedThisFrame();
    item->TickBy(0.2f);  // 0.5 + 0.2 / 0.4 = 1 exactly
    EXPECT_FLOAT_EQ(item->GetProgress(), 1.0f);
    EXPECT_FALSE(item->IsTagComplete());
    item->SetManualTaggedThisFrame();
    // Adds 0.001 / 0.4 = 0.0025, enough to pass 1.
    item->TickBy(0.001f);
    EXPECT_TRUE(item->IsTagComplete());
}

TEST_F(TaggingTest, TheChoiceKeepsTheEarlierItemOnATieAndTheCurrentOneUntilAnotherIsUnderHalfItsDistance) {
    TaggableItem* first = Item("First", 40.0f);
    TaggableItem* second = Item("Second", 40.0f);
    manager->SetTaggingMode(true);
    // With no earlier choice both count at 40, and the strict comparison keeps the one met first.
    Frame({first, second});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), first) << "registered first";
    // The held item now counts as 40 / 2 = 20, so 21 loses and 19 wins.
    Place(second, 21.0f);
    Frame({first, second});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), first) << "21 is not under half of 40";
    Place(second, 19.0f);
    Frame({first, second});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), second);
    EXPECT_GT(second->GetProgress(), 0.0f);
}

TEST_F(TaggingTest, NavigationItemsWaitForOrdinaryOnesAndANewDestinationMustBeNearerThanTheCurrent) {
    TaggableItem* enemy = Item("Enemy", 100.0f);
    TaggableItem* beacon = Item("Beacon", 5.0f, true);
    TaggableItem* gate = Item("Gate", 30.0f, true);
    manager->SetTaggingMode(true);
    // The enemy at 100 is inside 120, so the navigation pass does not run although the beacon is
    // at 5.
    Frame({enemy, beacon, gate});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), enemy) << "an untagged ordinary item inside the radius comes first";
    Place(enemy, 500.0f);
    Frame({enemy, beacon, gate});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), beacon);

    beacon->InstantTag();  // the current destination
    // The completed beacon sets the limit at 5: the gate fails it at 30 and passes at 4.
    Frame({enemy, beacon, gate});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), nullptr) << "the gate's marker is further out than the beacon's";
    Place(gate, 4.0f);
    Frame({enemy, beacon, gate});
    EXPECT_EQ(manager->GetCurrentlyTaggingItem(), gate);
}

TEST_F(TaggingTest, AManualOnlyItemStartsTheTaggingSoundButGainsNothingAndLeavingTheModeResetsProgress) {
    TaggableItem* waypoint = Item("Waypoint", 2.0f);
    waypoint->m_manualTagOnly = true;
    manager->SetTaggingMode(true);
    // The item becomes the choice, which starts the sound, but its tagged flag is not set.
    Frame({waypoint});
    EXPECT_EQ(Posted(TagManager::c_startEvent), 1);
    EXPECT_TRUE(waypoint->IsTagEmpty());

    waypoint->m_manualTagOnly = false;
    Frame({waypoint});
    EXPECT_GT(waypoint->GetProgress(), 0.0f);
    manager->SetTaggingMode(false);
    // Choose runs alone, with no tick, so the progress goes to 0 by the reset and not by decay.
    manager->Choose(1.0f);
    EXPECT_TRUE(waypoint->IsTagEmpty());
    EXPECT_EQ(Posted(TagManager::c_stopEvent), 1);
}

TEST_F(TaggingTest, AnItemDisabledWhileFullyTaggedComesBackTaggableAndUntagged) {
    TaggableItem* item = Item("Beacon", 10.0f);
    item->InstantTag();
    ASSERT_TRUE(item->IsTagComplete());
    // Disabling hides the marker, drops the tag and remembers that the item was taggable.
    item->SetEnabled(false);
    EXPECT_FALSE(item->IsTaggable());
    EXPECT_FALSE(item->GetInstantiatedUITagMarker()->GetActiveSelf()) << "the marker hides";
    item->SetEnabled(true);
    EXPECT_TRUE(item->IsTaggable());
    EXPECT_FALSE(item->IsTagComplete());
    EXPECT_TRUE(item->IsTagEmpty());
}

// The hack part is looked for again whenever the marker or its components change.
TEST_F(TaggingTest, TheMarkersHackPartFollowsTheMarkerAndItsComponents) {
    TaggableItem* item = Item("Terminal", 10.0f);
    engine::GameObject* marker = item->GetInstantiatedUITagMarker();
    EXPECT_EQ(item->GetHackTagMarker(), nullptr);
    EXPECT_EQ(item->GetHackTagMarker(), nullptr) << "asked again with nothing changed";
    HackableTagMarker* added = marker->AddComponent<HackableTagMarker>();
    EXPECT_EQ(item->GetHackTagMarker(), static_cast<IHackTagMarker*>(added)) << "a part added later";
    // The handle to the cached part no longer resolves, so the old pointer is not returned.
    runtime.DestroyImmediate(added);
    EXPECT_EQ(item->GetHackTagMarker(), nullptr) << "the part went";
    HackableTagMarker* again = marker->AddComponent<HackableTagMarker>();
    EXPECT_EQ(item->GetHackTagMarker(), static_cast<IHackTagMarker*>(again));

    engine::GameObject* other = runtime.CreateGameObject("OtherMarker");
    HackableTagMarker* othersPart = other->AddComponent<HackableTagMarker>();
    // A different marker makes the cached search void even though the old part was found on a live
    // one.
    item->m_tagMarker = other;
    EXPECT_EQ(item->GetHackTagMarker(), static_cast<IHackTagMarker*>(othersPart)) << "another marker";
    runtime.DestroyImmediate(other);
    EXPECT_EQ(item->GetHackTagMarker(), nullptr) << "the marker went";
}

}  // namespace
