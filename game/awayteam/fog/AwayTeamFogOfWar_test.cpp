// The fog over an away level's rooms: fading in real time but not while paused, the reveal one
// doorway from an occupied room, a locked door's doorway closed to the fogged floor, and the map
// reveal that clears everything until it ends.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamWalkColliderFogged.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"

namespace {

// Seconds turns time into frames with the same rate of 30, so the two must change together.
constexpr double kFrame = 1.0 / 30;

// Three rooms in a row along x, 10 m apart: West | Middle | East, a doorway between each pair.
class AwayFog : public ::testing::Test {
protected:
    AwayFog() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        manager = runtime.CreateGameObject("AwayTeam")->AddComponent<AwayTeamManager>();
        // The regions come before the doorways, because a doorway searches for its regions once,
        // when it is enabled, and would stay invalid if they were not there yet.
        for (int i = 0; i < 3; ++i) fog[i] = Region(i);
        west = Doorway(0);
        east = Doorway(1);
    }
    AwayTeamFogOfWar* Region(int i) {
        engine::GameObject* o = runtime.CreateGameObject("Room" + std::to_string(i));
        // Built inactive and switched on at the end, so that Awake finds the renderer and the
        // walker already assigned.
        o->SetActive(false);
        o->GetTransform().SetPosition({10.0f * i, 0, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        // Slightly narrower than the 10 m spacing: room 0 spans x from -4.9 to 4.9 and room 1 from
        // 5.1 to 14.9. The gap keeps a search at a side node from touching two rooms.
        box->SetSize({9.8f, 3, 9.8f});
        box->SetIsTrigger(true);
        auto* renderer = runtime.CreateGameObject("Overlay", nullptr, o)->AddComponent<engine::LineRenderer>();
        // The three overlays share this one material, so a fade that wrote to it instead of to its
        // private copy would show up in the tests.
        renderer->SetSharedMaterial(&material);
        engine::GameObject* walkerObject = runtime.CreateGameObject("Fogged", nullptr, o);
        auto* region = o->AddComponent<AwayTeamFogOfWar>();
        region->m_renderer = renderer;
        region->m_fogWalker = walkerObject;
        region->m_fogWalkerScript = walkerObject->AddComponent<AwayTeamWalkColliderFogged>();
        o->SetActive(true);
        return region;
    }
    // Between room i and room i + 1, closed.
    AwayTeamFogOfWarConnector* Doorway(int i) {
        engine::GameObject* o = runtime.CreateGameObject("Doorway" + std::to_string(i));
        o->SetActive(false);
        auto* c = o->AddComponent<AwayTeamFogOfWarConnector>();
        auto node = [&](const char* name, float x) {
            engine::Transform* t = &runtime.CreateGameObject(name, nullptr, o)->GetTransform();
            t->SetPosition({x, 0, 0});
            return t;
        };
        // For doorway 0 the nodes lie at x = 4 and x = 6, each well inside its own room even with
        // the search radius of 0.1. The same node serves as the walk point.
        c->m_sideA = c->m_walkPositionSideA = node("A", 10.0f * i + 4.0f);
        c->m_sideB = c->m_walkPositionSideB = node("B", 10.0f * i + 6.0f);
        o->SetActive(true);
        return c;
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s is 7.5 frames and runs 8, 0.1 s runs 3.
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    engine::Material material;
    AwayTeamManager* manager = nullptr;
    AwayTeamFogOfWar* fog[3] = {};
    AwayTeamFogOfWarConnector* west = nullptr;
    AwayTeamFogOfWarConnector* east = nullptr;
};

TEST_F(AwayFog, ConnectorsFindTheirRegionsAndRegionsStartOpaqueWithTheSharedMaterial) {
    runtime.Step(kFrame);
    EXPECT_TRUE(west->IsValid());
    EXPECT_EQ(west->GetFogOfWarA(), fog[0]);
    EXPECT_EQ(west->GetFogOfWarB(), fog[1]);
    // The middle room belongs to both doorways, so both must have registered with it.
    EXPECT_EQ(fog[1]->GetConnectors().size(), 2u);
    EXPECT_FLOAT_EQ(fog[0]->GetAlpha(), 1.0f);
    EXPECT_TRUE(fog[0]->IsRendererVisible());
    EXPECT_FALSE(fog[0]->IsAnimMaterialOn());
    EXPECT_TRUE(fog[0]->m_fogWalker->GetActiveSelf()) << "opaque: its fogged floor takes touches";
}

TEST_F(AwayFog, PausedNothingFadesAndAnOpenDoorToAnOccupiedRoomRevealsTheNextRegionOnly) {
    west->SetOpen(true);
    east->SetOpen(true);
    fog[0]->SetFogOfWarIsActive(false);  // somebody stands in the west room
    // A whole second passes at time scale 0, twice what a full fade needs, so a fade that ignored
    // the pause could not be missed.
    engine::Time::SetTimeScale(0.0);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(fog[0]->GetAlpha(), 1.0f) << "paused";
    engine::Time::SetTimeScale(1.0);
    Seconds(0.25);
    // Eight frames of 1/15 take off about 0.53 and leave about 0.47, which is why the tolerance is
    // as wide as one frame's step.
    EXPECT_NEAR(fog[0]->GetAlpha(), 0.5f, 0.07f) << "2 a second";
    EXPECT_TRUE(fog[0]->IsAnimMaterialOn());
    EXPECT_NEAR(material.GetColor("_Tint").a, 1.0f, 1e-4f) << "the shared material is left alone";
    EXPECT_NEAR(fog[0]->GetAnimateMaterial()->GetColor("_Tint").a, fog[0]->GetAlpha(), 1e-4f);
    EXPECT_FALSE(fog[0]->m_fogWalker->GetActiveSelf());
    // Fifteen more frames make 23 since the pause ended, past the 15 a full fade takes.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fog[0]->GetAlpha(), 0.0f);
    EXPECT_FALSE(fog[0]->IsRendererVisible());
    EXPECT_FLOAT_EQ(fog[1]->GetAlpha(), 0.0f) << "through the open doorway";
    // The east door is open too, but the middle room still wants its fog and so does not count as
    // clear for the east room.
    EXPECT_FLOAT_EQ(fog[2]->GetAlpha(), 1.0f) << "one doorway, no further";

    // The door shuts: the middle fogs back in, the west stays clear.
    west->SetOpen(false);
    // Long enough for the middle to climb from 0 back to 1. The west room is still marked as
    // occupied, so the shut door makes no difference to it.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(fog[1]->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(fog[0]->GetAlpha(), 0.0f);
}

TEST_F(AwayFog, ALockedDoorsDoorwayIsClosedToTheFoggedFloorEvenWithTheFarSideClear) {
    fog[0]->SetFogOfWarIsActive(false);
    // The west door is closed, so the west room clears while the middle stays opaque, with one
    // clear neighbour behind a doorway.
    Seconds(1.0);
    AwayTeamWalkColliderFogged* middle = fog[1]->m_fogWalkerScript.Get();
    EXPECT_TRUE(middle->IsAllowedInternally()) << "the closed doorway from the clear west room";
    west->SetBlocked(true);
    east->SetBlocked(true);
    // Three frames give each region an Update in which it passes the new blocked state to its
    // fogged floor.
    Seconds(0.1);
    EXPECT_FALSE(middle->IsAllowedInternally());
    // The east doorway is also blocked here, so either reason is enough to keep it inactive.
    EXPECT_FALSE(fog[2]->m_fogWalkerScript->IsAllowedInternally()) << "both sides of the east doorway fogged";
}

TEST_F(AwayFog, AMapRevealClearsEveryRegionAndAfterItTheEmptyOnesFadeBack) {
    fog[0]->SetFogOfWarIsActive(false);
    // Both doors are closed, so the middle and east rooms can clear through the map reveal alone.
    manager->RevealMap();
    Seconds(1.0);
    for (AwayTeamFogOfWar* f : fog) EXPECT_FLOAT_EQ(f->GetAlpha(), 0.0f);
    // The regions kept their own wishes during the reveal: the two empty rooms want fog again at
    // once, the occupied one does not.
    manager->HideMap();
    Seconds(0.25);
    EXPECT_NEAR(fog[1]->GetAlpha(), 0.5f, 0.07f);
    EXPECT_NEAR(fog[2]->GetAlpha(), 0.5f, 0.07f);
    EXPECT_FLOAT_EQ(fog[0]->GetAlpha(), 0.0f) << "occupied";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fog[2]->GetAlpha(), 1.0f);
}

}  // namespace
