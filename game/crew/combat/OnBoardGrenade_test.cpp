/*
 * Checks that a grenade stays inert until its first collision, then explodes once after its fuse
 * and is removed later, and that a fire grenade spreads by embers. The first tests plug in a
 * detonation that records its calls and feed the grenade its steps by hand, so the timings are
 * exact; one test lets the physics deliver the collision instead. The fire tests detonate over a
 * small grid, fly the embers to their landing by hand and then read which squares burn.
 */
#include "game/crew/combat/OnBoardGrenade.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/crew/combat/IOnBoardGrenadeDetonation.h"
#include "game/crew/combat/OnBoardGrenadeDetonation_Fire.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class RecordingDetonation : public IOnBoardGrenadeDetonation {
public:
    void Detonate(DamageTeam team) override {
        ++count;
        lastTeam = team;
    }
    int count = 0;
    // Starts at a team that no test throws with, so finding another value here proves that it came
    // in through Detonate.
    DamageTeam lastTeam = DamageTeam::All;
};

struct GrenadeParts {
    OnBoardGrenade* grenade = nullptr;
    RecordingDetonation* detonation = nullptr;
    engine::GameObject* undetonated = nullptr;
    engine::GameObject* fuse = nullptr;
    engine::GameObject* detonated = nullptr;
};

// Both the undetonated and the detonated child start active, so a test that finds the detonated
// one off has seen the grenade switch it off on waking. The fuse child is switched off here by
// hand, so a test sees only whether it stays off.
GrenadeParts MakeGrenade(engine::Runtime& runtime, engine::Vector3 at) {
    GrenadeParts g;
    engine::GameObject* o = runtime.CreateGameObject("Grenade");
    o->GetTransform().SetPosition(at);
    g.undetonated = runtime.CreateGameObject("Undetonated", nullptr, o);
    g.fuse = runtime.CreateGameObject("Fuse", nullptr, o);
    g.fuse->SetActive(false);
    g.detonated = runtime.CreateGameObject("Detonated", nullptr, o);
    g.detonation = o->AddComponent<RecordingDetonation>();
    o->SetActive(false);  // set up like a template, then woken
    // Added while the object is inactive, so the grenade wakes only after the fields below are
    // filled in and finds the children it has to switch.
    g.grenade = o->AddComponent<OnBoardGrenade>();
    g.grenade->m_undetonedHierarchy = g.undetonated;
    g.grenade->m_fuseHierarchy = g.fuse;
    g.grenade->m_detonedHierarchy = g.detonated;
    g.grenade->m_detonationLogic = g.detonation;
    g.grenade->m_fuse = 1.0f;
    g.grenade->m_removeDelay = 2.0f;
    o->SetActive(true);
    return g;
}

TEST(OnBoardGrenade, HasNoFuseUntilItTouchesSomething) {
    engine::Runtime runtime;
    GrenadeParts g = MakeGrenade(runtime, {0, 0, 0});
    EXPECT_TRUE(g.undetonated->GetActiveSelf());
    EXPECT_FALSE(g.detonated->GetActiveSelf());
    g.grenade->Throw(DamageTeam::EnemySource, {0, 1, 0}, {0, 0, 0});
    // Thirty times the fuse length passes without an explosion: time in flight before the first
    // impact does not count against the fuse.
    for (int i = 0; i < 30; ++i) g.grenade->Step(1.0f);
    EXPECT_FALSE(g.grenade->DidExplode());
    EXPECT_FALSE(g.fuse->GetActiveSelf());

    g.grenade->OnCollisionEnter(engine::Collision{});
    EXPECT_TRUE(g.fuse->GetActiveSelf());
    // 0.6 is short of the fuse of 1.0; the second 0.6 brings the sum to 1.2 and sets it off.
    g.grenade->Step(0.6f);
    EXPECT_FALSE(g.grenade->DidExplode());
    g.grenade->Step(0.6f);
    EXPECT_TRUE(g.grenade->DidExplode());
    EXPECT_EQ(g.detonation->count, 1);
    EXPECT_EQ(g.detonation->lastTeam, DamageTeam::EnemySource);
    EXPECT_FALSE(g.undetonated->GetActiveSelf());
    EXPECT_TRUE(g.detonated->GetActiveSelf());
    g.grenade->OnCollisionEnter(engine::Collision{});  // later impacts change nothing
    g.grenade->Step(1.0f);
    EXPECT_EQ(g.detonation->count, 1);

    // Gone once the remove delay has passed since the explosion.
    const engine::Handle<OnBoardGrenade> handle = g.grenade;
    g.grenade->Step(1.0f);
    // The two steps of 1.0 since the explosion fill the remove delay of 2.0. This frame of no
    // length adds no time; it gives the runtime its turn before the handle is read.
    runtime.Step(0.0);
    EXPECT_FALSE(handle);
}

TEST(OnBoardGrenade, ThePhysicsImpactArmsIt) {
    engine::Runtime runtime;
    engine::GameObject* floor = runtime.CreateGameObject("Floor");
    floor->GetTransform().SetPosition({0, -1, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    // The floor's top is at y = -0.5 and the ball's lowest point at 0.9, which leaves 1.4 units to
    // fall: too far for the first five frames, a sixth of a second, and well within the two
    // seconds that may follow.
    GrenadeParts g = MakeGrenade(runtime, {0, 1, 0});
    engine::GameObject& o = g.grenade->GetGameObject();
    o.AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    g.grenade->m_rigidbody = o.AddComponent<engine::RigidBody>();
    // Far longer than the time simulated here, so the grenade cannot explode before it is asked
    // about the impact.
    g.grenade->m_fuse = 100.0f;
    for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 30.0);
    EXPECT_FALSE(g.grenade->HasHitSomething());
    for (int i = 0; i < 60 && !g.grenade->HasHitSomething(); ++i) runtime.Step(1.0 / 30.0);
    EXPECT_TRUE(g.grenade->HasHitSomething());
}

// A fire grenade over square (2, 2) of a 5 x 5 grid whose sight list names five squares: (1, 2)
// is inaccessible and (4, 4) lies beyond the radius of 2, which leaves three candidates.
class FireGrenadeTest : public ::testing::Test {
protected:
    FireGrenadeTest() {
        // (0, 2) lies exactly two squares away, so it shows that the radius itself still counts.
        // (4, 4) is two squares off along each axis but 2.83 in a straight line, so it would slip
        // in if the radius were taken per axis.
        w.Square(2, 2)->m_lineOfSightToThisPositions = {{0, 2}, {1, 2}, {3, 2}, {4, 4}, {2, 3}};
        w.Square(1, 2)->m_accessible = false;
        // The grenade reaches the fires through the player ship.
        auto* ship = w.ship->AddComponent<ShipSystems>();
        ship->m_fireManager = w.manager;
        PositionConverter::SetShipSystems(ship);
    }
    // The upper count is exclusive: 3 and 4 can only draw 3, and 10 and 11 only 10. With a pair
    // one apart the number of fires is fixed, and chance decides only which squares are taken.
    OnBoardGrenadeDetonation_Fire* FireGrenadeAt(engine::Vector3 at, int minFires, int maxFires) {
        engine::GameObject* o = w.runtime.CreateGameObject("FireGrenade");
        o->GetTransform().SetPosition(at);
        auto* fire = o->AddComponent<OnBoardGrenadeDetonation_Fire>();
        fire->m_radius = 2;
        fire->m_minFiresToSpawn = minFires;
        fire->m_maxFiresToSpawn = maxFires;
        fire->m_emberFlyTime = 0.5f;
        fire->m_maxEmberHeight = 1.0f;
        return fire;
    }
    std::vector<OnBoardFireEmberFlight*> Embers() {
        std::vector<OnBoardFireEmberFlight*> out;
        w.runtime.FindObjectsOfType(out);
        return out;
    }
    // Flies every ember to the end; answers the squares that burn.
    std::set<std::pair<int, int>> LandEmbers() {
        for (OnBoardFireEmberFlight* e : Embers()) {
            // At 0.1 a step a flight of 0.5 lands after about five steps; the cap of 20 keeps an
            // ember that fails to land from hanging the test. The step that answers true ends the
            // loop before its body, so a landed ember is not touched again.
            for (int i = 0; i < 20 && !e->Step(0.1f); ++i) {
                const float height = e->GetGameObject().GetTransform().GetPosition().y;
                EXPECT_GE(height, -1e-4f);
                EXPECT_LE(height, 1.0f + 1e-4f);
            }
        }
        std::set<std::pair<int, int>> burning;
        for (int x = 0; x < 5; ++x)
            for (int z = 0; z < 5; ++z)
                if (w.manager->IsSquareOnFire(x, z)) burning.insert({x, z});
        return burning;
    }
    fire_test::FireTestWorld w;
};

TEST_F(FireGrenadeTest, ItsEmbersStartFiresOnCandidateSquares) {
    // The point is off the centre of square (2, 2) and above the floor, yet counts as being on
    // that square.
    FireGrenadeAt({2.2f, 0.3f, 1.9f}, 3, 4)->Detonate(DamageTeam::PlayerSource);
    EXPECT_TRUE(w.manager->IsSquareOnFire(2, 2));  // the origin at once
    EXPECT_EQ(Embers().size(), 2u);                // counts 1 and 2 are below the draw of 3
    const std::set<std::pair<int, int>> burning = LandEmbers();
    // The origin and two embers make three burning squares only if the embers chose different
    // targets.
    EXPECT_EQ(burning.size(), 3u);
    const std::set<std::pair<int, int>> allowed{{2, 2}, {0, 2}, {3, 2}, {2, 3}};
    for (const auto& s : burning) EXPECT_TRUE(allowed.count(s)) << s.first << "," << s.second;
}

TEST_F(FireGrenadeTest, WithFewerCandidatesThanDrawsEveryCandidateBurnsAndItStops) {
    // A draw of 10 would allow nine embers beside the origin's fire, but there are three
    // candidates: no square is chosen twice, and the choosing ends when they run out.
    FireGrenadeAt({2, 0, 2}, 10, 11)->Detonate(DamageTeam::PlayerSource);
    EXPECT_EQ(Embers().size(), 3u);
    EXPECT_EQ(LandEmbers(), (std::set<std::pair<int, int>>{{2, 2}, {0, 2}, {3, 2}, {2, 3}}));
}

TEST_F(FireGrenadeTest, OffTheGridItStartsNoFire) {
    FireGrenadeAt({-6, 0, -6}, 3, 4)->Detonate(DamageTeam::PlayerSource);
    EXPECT_TRUE(Embers().empty());
    // With no ember in flight this only reads the grid, and so shows that the grenade lit no
    // square directly either.
    EXPECT_TRUE(LandEmbers().empty());
}

}  // namespace
