/*
 * Checks the plain beam's width, damage and return to the pool, then the guided beam's width curve
 * and its harmless first phase. The fixture opens beams from a pool and gives each a
 * RecordingDisplay, so the tests read what the beam asked to be drawn instead of drawing it. Time
 * moves only through world.Frames, at 1/16 s a frame, and the expected values follow from that
 * step.
 */
#include "game/combat/weapons/ShipBeam.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/weapons/ShipBeamWithGuide.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/frame/IBeamDisplay.h"

namespace {

using weapon_test::WeaponTestWorld;

// Keeps the last end point and whether the beam shows, but every width in order, so a test can
// look at the latest one with back().
class RecordingDisplay : public IBeamDisplay {
public:
    void SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) override {
        shown = true;
        this->end = end;
        (void)start;
        widths.push_back(thickness);
    }
    void Hide() override { shown = false; }
    bool shown = false;
    engine::Vector3 end;
    std::vector<float> widths;
};

class BeamTest : public ::testing::Test {
protected:
    // A beam from the pool at the origin facing +z, set up as a beam weapon opens it.
    template <class Beam = ShipBeam>
    Beam* Open(const WeaponDefinition& wd, bool allAtOnce = false, float widen = 0.0f, float hide = 0.0f) {
        engine::GameObject* o = world.pools->GetFromPoolNoReparent(wd.GetProjectile(), wd.GetProjectileObjectId());
        Beam* beam = o->GetComponent<Beam>();
        beam->m_widenTime = widen;
        beam->m_hideTime = hide;
        beam->m_doAllDamageOnFirstHit = allAtOnce;
        // Each opening adds a new display, so the recorded widths start empty even on a beam the
        // pool hands out again.
        display = o->AddComponent<RecordingDisplay>();
        beam->m_beamDisplay = display;
        beam->SetUp(wd, 1.0f, DamageTeam::PlayerSource, nullptr, 1.0f, nullptr);
        return beam;
    }

    WeaponTestWorld world;
    RecordingDisplay* display = nullptr;
};

TEST_F(BeamTest, WidensInFadesOutAndGoesBackToThePoolTheStepAfterItReachedZero) {
    ShipBeam* beam = Open(world.Beam(3.0f, 0.0f, 1, 2.0f), false, 0.5f, 0.25f);
    // 4 frames are 0.25 s, half of the 0.5 s widening time.
    world.Frames(4);
    EXPECT_FLOAT_EQ(beam->GetCurrentScale(), 0.5f);
    world.Frames(4);
    EXPECT_FLOAT_EQ(beam->GetCurrentScale(), 1.0f);
    world.Frames(4);
    EXPECT_FLOAT_EQ(beam->GetCurrentScale(), 1.0f) << "not above full width";
    EXPECT_FLOAT_EQ(display->widths.back(), 1.0f);
    EXPECT_FLOAT_EQ(display->end.z, 1000.0f) << "nothing hit: full reach";

    beam->Disengage();
    // Hiding takes 0.25 s, or 4 frames: after 3 a quarter of the width is left, the fourth reaches
    // zero with the object still active, and one more puts it away.
    world.Frames(3);
    EXPECT_FLOAT_EQ(beam->GetCurrentScale(), 0.25f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(beam->GetCurrentScale(), 0.0f);
    EXPECT_TRUE(beam->GetGameObject().IsActiveInHierarchy());
    world.Frames(1);
    EXPECT_FALSE(beam->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(world.batch->GetActiveCount(), 0);
}

TEST_F(BeamTest, DamagesPerSecondWhileItTouchesOrAllAtOnceOnItsFirstHit) {
    struct Case {
        bool allAtOnce;
        float total;
    };
    for (const Case& c : {Case{false, 20.0f}, Case{true, 10.0f}}) {
        weapon_test::Target& target = world.MakeTarget({0.0f, 0.0f, 20.0f});
        ShipBeam* beam = Open(world.Beam(3.0f, 0.0f, 1, 2.0f), c.allAtOnce);
        // The steady beam deals 10 a second, so 2 s give 20; the all-at-once beam deals its 10 on
        // the first hit and nothing after.
        world.Frames(32);  // 2 s
        EXPECT_FLOAT_EQ(target.taken, c.total) << c.allAtOnce;
        EXPECT_FLOAT_EQ(display->end.z, 18.0f) << "the display ends at the hit";
        beam->Disengage();
        world.Frames(2);
        target.object->SetActive(false);
    }
}

TEST(ShipBeamWithGuide, TheMainBeamSwellsToFullAtTheMiddleOfItsTime) {
    struct Case {
        float t, thickness;
    };
    // The guide takes the first second of 4, so the main beam runs from 1 s to 4 s with its middle
    // at 2.5 s. The time of 9 s is past the end and is held at 4 s.
    for (const Case& c : {Case{2.5f, 0.99f}, Case{1.0f, 0.66f}, Case{4.0f, 0.66f}, Case{9.0f, 0.66f}})
        EXPECT_NEAR(ShipBeamWithGuide::MainBeamThickness(c.t, 4.0f, 0.25f), c.thickness, 1e-5f) << c.t;
}

TEST_F(BeamTest, TheGuideIsHarmlessUntilTheMainBeamStarts) {
    engine::GameObject* guideTemplate = world.runtime.CreateGameObject("GuideBeamTemplate");
    guideTemplate->AddComponent<ShipBeamWithGuide>();
    guideTemplate->SetActive(false);
    weapon_test::Target& target = world.MakeTarget({0.0f, 0.0f, 20.0f});
    WeaponDefinition& wd = world.Beam(4.0f, 0.0f, 1, 2.0f);
    wd.m_projectilePrefab = PoolTemplate(guideTemplate);
    auto* beam = Open<ShipBeamWithGuide>(wd);
    // Can be set after the beam is opened, since the name is read only when the main beam starts.
    beam->m_mainBeamStartEvent = "MAIN_BEAM";
    // 15 frames are about 0.94 s, just short of the guide's end at 1 s.
    world.Frames(15);
    EXPECT_EQ(target.taken, 0.0f);
    EXPECT_FALSE(display->shown) << "the main beam waits";
    world.Frames(17);  // the second second
    // About one second of main beam at 10 a second; the tolerance of 0.7 leaves room for one frame
    // more or less, which is 0.625.
    EXPECT_NEAR(target.taken, 10.0f, 0.7f);
    EXPECT_TRUE(display->shown);
    EXPECT_EQ(world.CountEvent("MAIN_BEAM"), 1);
}

}  // namespace
