/*
 * Checks the room lookup against rooms built from box colliders in a bare runtime, then the
 * behaviour of a single room that it relies on or hands out: bounds that follow the ship, counted
 * alerts, and the choice of lighting source. Each test builds its own runtime, so nothing carries
 * over between them.
 */
#include "game/ship/rooms/ShipRoomLookup.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/rooms/RoomLightingColours.h"

namespace {

using engine::Vector3;

// The object stays inactive until the collider has its size and the room component is added, so
// the room is activated with its bounds already in place.
ShipRoomArea* MakeRoom(engine::Runtime& runtime, const char* name, Vector3 centre, Vector3 size) {
    engine::GameObject* o = runtime.CreateGameObject(name);
    o->SetActive(false);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    auto* room = o->AddComponent<ShipRoomArea>();
    o->SetActive(true);
    return room;
}

TEST(ShipRoomLookup, APointFindsTheFirstListedRoomHoldingItAndNoneOutsideEveryRoom) {
    engine::Runtime runtime;
    ShipRoomArea* corridor = MakeRoom(runtime, "Corridor", {0, 1, 0}, {2, 2, 20});
    ShipRoomArea* bay = MakeRoom(runtime, "Bay", {3, 1, 0}, {6, 2, 6});
    auto* lookup = runtime.CreateGameObject("Lookup")->AddComponent<ShipRoomLookup>();
    lookup->m_allRooms = {corridor, bay};

    // The corridor spans x -1 to 1 and the bay x 0 to 6, so x 0.5 lies in both and list order
    // decides.
    EXPECT_EQ(lookup->GetRoomContainingPosition({0.5f, 1, 0}), corridor) << "overlap: the earlier room wins";
    EXPECT_EQ(lookup->GetRoomContainingPosition({4, 1, 0}), bay);
    // z 9 is inside the corridor's -10 to 10 but outside the bay's -3 to 3.
    EXPECT_EQ(lookup->GetRoomContainingPosition({0, 1, 9}), corridor);
    EXPECT_EQ(lookup->GetRoomContainingPosition({20, 1, 0}), nullptr);

    // Same point with the list reversed, which shows that order decides and not room size or
    // creation order.
    lookup->m_allRooms = {bay, corridor};
    EXPECT_EQ(lookup->GetRoomContainingPosition({0.5f, 1, 0}), bay);
}

TEST(ShipRoomLookup, RoomsTakeEveryColliderOnTheirObjectAndFollowTheShipAsItMoves) {
    engine::Runtime runtime;
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    engine::GameObject* o = runtime.CreateGameObject("LShaped");
    o->SetActive(false);
    o->GetTransform().SetParent(&ship->GetTransform(), false);
    auto* a = o->AddComponent<engine::BoxCollider>();
    a->SetSize({2, 2, 2});
    auto* b = o->AddComponent<engine::BoxCollider>();
    b->SetCenter({4, 0, 0});
    b->SetSize({2, 2, 2});
    auto* room = o->AddComponent<ShipRoomArea>();
    o->SetActive(true);
    EXPECT_EQ(room->GetRoomColliders().size(), 2u);
    EXPECT_TRUE(room->ContainsPoint({4, 0, 0}));
    // The boxes span x -1 to 1 and 3 to 5. A point at x 2 falls in the gap, so each collider is
    // tested by itself; one box merged around both would wrongly hold it.
    EXPECT_FALSE(room->ContainsPoint({2, 0, 0}));

    // Moving the parent by 100 puts the second box at x 103 to 105, so bounds remembered from
    // before the move would fail both checks.
    ship->GetTransform().SetPosition({100, 0, 0});
    EXPECT_TRUE(room->ContainsPoint({104, 0, 0}));
    EXPECT_FALSE(room->ContainsPoint({4, 0, 0}));
}

TEST(ShipRoomArea, OverlappingAlertsHoldTheRoomAlertedUntilEveryOneIsRemoved) {
    engine::Runtime runtime;
    auto* room = runtime.CreateGameObject("Room")->AddComponent<ShipRoomArea>();
    EXPECT_FALSE(room->IsShowingAlert());
    room->SetAlert();
    room->SetAlert();
    room->RemoveAlert();
    // Two alerts were set and one removed, so the room has to count them; a plain flag would
    // already be off here.
    EXPECT_TRUE(room->IsShowingAlert());
    room->RemoveAlert();
    EXPECT_FALSE(room->IsShowingAlert());
}

// Nine different channel values, so a room that mixed up rim, highlight and shadow would fail.
class FixedColours : public engine::Component, public RoomLightingColours {
public:
    engine::Color GetCurrentCharacterRim() const override { return {0.1f, 0.2f, 0.3f, 1}; }
    engine::Color GetCurrentHighlight() const override { return {0.4f, 0.5f, 0.6f, 1}; }
    engine::Color GetCurrentShadow() const override { return {0.7f, 0.8f, 0.9f, 1}; }
};

TEST(ShipRoomArea, ARoomLitByAnAwayTeamGroupReportsTheGroupsColoursNotItsOwn) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Room");
    auto* room = o->AddComponent<ShipRoomArea>();
    auto* own = o->AddComponent<ShipRoomLighting>();
    own->m_currentCharacterRim = engine::Color::Red;
    room->m_lighting = own;
    EXPECT_EQ(room->GetEmissiveLighting(), engine::Color::Red);

    room->m_awayTeamLighting = runtime.CreateGameObject("Group")->AddComponent<FixedColours>();
    // The room's own lighting stays assigned, so the colours below come from the switch and not
    // from a missing fallback.
    room->m_useAwayTeamLighting = true;
    EXPECT_EQ(room->GetEmissiveLighting(), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(room->GetHighlightLighting(), engine::Color(0.4f, 0.5f, 0.6f, 1));
    EXPECT_EQ(room->GetShadowLighting(), engine::Color(0.7f, 0.8f, 0.9f, 1));
}

}  // namespace
