/*
 * Checks scattering on a small wreck by taking snapshots of the pieces' local poses and comparing
 * them. The fixture records the poses before the component awakes, so each test starts scattered
 * with the unscattered poses at hand. Exact scattered positions are random, so tests check ranges
 * and directions, or compare one snapshot with another; only equal magnitude bounds make the
 * distance predictable.
 */
#include "game/interface/widgets/ExplosionScatterHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"

namespace {

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

// A wreck of three pieces, scattered at creation with magnitudes 1..3 over a distance factor of
// 4: each piece flies out along its own offset to 0.25..0.75 of it.
class ExplosionScatterHelperTest : public ::testing::Test {
protected:
    ExplosionScatterHelperTest() {
        engine::SharedRandom::InitState(7);
        // Holds back Awake until the batch ends. Awake scatters at once, so the pieces and the
        // magnitudes must be there first; with magnitudes still at zero each piece would land on
        // the origin.
        runtime.BeginCreationBatch();
        wreck = runtime.CreateGameObject("Wreck");
        const engine::Vector3 offsets[] = {{1, 0, 0}, {0, 2, 0}, {-3, 0, 4}};
        for (const engine::Vector3& p : offsets) {
            engine::Transform& piece = runtime.CreateGameObject("Piece", nullptr, wreck)->GetTransform();
            piece.SetLocalPosition(p);
            // Gives turns of 10, 0 and -30 degrees, so a restore that mixed up the pieces'
            // rotations would show.
            piece.SetLocalEulerAngles({0, 10.0f * p.x, 0});
        }
        unscattered = Poses();
        helper = wreck->AddComponent<ExplosionScatterHelper>();
        helper->SetMagnitudes(4.0f, 1.0f, 3.0f);
        runtime.EndCreationBatch();  // awakes: scattered
    }

    std::vector<Pose> Poses() const {
        std::vector<Pose> poses;
        for (size_t i = 0; i < wreck->GetTransform().GetChildCount(); ++i) {
            const engine::Transform* piece = wreck->GetTransform().GetChild(i);
            poses.push_back({piece->GetLocalPosition(), piece->GetLocalRotation()});
        }
        return poses;
    }

    static void ExpectSame(const std::vector<Pose>& a, const std::vector<Pose>& b) {
        // Stops the comparison on a size mismatch, since the loop indexes both lists by the size
        // of the first.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            // Positions can be compared exactly because restoring copies the stored vectors
            // without any arithmetic.
            EXPECT_EQ(a[i].position, b[i].position) << "piece " << i;
            EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(a[i].rotation, b[i].rotation)) << "piece " << i;
        }
    }

    engine::Runtime runtime;
    engine::GameObject* wreck = nullptr;
    ExplosionScatterHelper* helper = nullptr;
    std::vector<Pose> unscattered;
};

TEST_F(ExplosionScatterHelperTest, CreationScattersEveryPieceOutAlongItsOffset) {
    EXPECT_TRUE(helper->IsScattered());
    const std::vector<Pose> scattered = Poses();
    for (size_t i = 0; i < scattered.size(); ++i) {
        const engine::Vector3 from = unscattered[i].position;
        const engine::Vector3 to = scattered[i].position;
        // The ratio is the drawn magnitude divided by 4: the third piece starts 5 units out, and a
        // magnitude of 2 puts it at 2.5, a ratio of 0.5.
        const float ratio = to.Magnitude() / from.Magnitude();
        EXPECT_GE(ratio, 0.25f - 1e-5f) << i;
        EXPECT_LE(ratio, 0.75f + 1e-5f) << i;
        // Lengths alone would not notice a piece thrown backwards or sideways; a dot product of 1
        // between unit vectors means the same direction.
        EXPECT_NEAR(engine::Vector3::Dot(to.Normalized(), from.Normalized()), 1.0f, 1e-5f) << i;
    }
}

TEST_F(ExplosionScatterHelperTest, RestoringAndScatteringAgainReuseTheRememberedPoses) {
    const std::vector<Pose> scattered = Poses();
    helper->SetScattered(false);
    EXPECT_FALSE(helper->IsScattered());
    ExpectSame(Poses(), unscattered);
    helper->SetScattered(true);
    ExpectSame(Poses(), scattered);
    helper->SetScattered(true);  // unchanged: nothing drawn again
    ExpectSame(Poses(), scattered);
}

TEST_F(ExplosionScatterHelperTest, AnAddedPieceRedrawsTheScatterFromTheCurrentPoses) {
    // Restoring first matters: the fourth child makes the lists too short, so the originals are
    // read again from wherever the pieces stand at that moment.
    helper->SetScattered(false);
    engine::Transform& extra = runtime.CreateGameObject("Piece", nullptr, wreck)->GetTransform();
    extra.SetLocalPosition({0, 0, -8});
    std::vector<Pose> withExtra = unscattered;
    withExtra.push_back({extra.GetLocalPosition(), extra.GetLocalRotation()});
    helper->SetScattered(true);
    ASSERT_EQ(Poses().size(), 4u);
    // The new piece starts 8 units out, so it should land between 2 and 6.
    const float ratio = extra.GetLocalPosition().Magnitude() / 8.0f;
    EXPECT_GE(ratio, 0.25f - 1e-5f);
    EXPECT_LE(ratio, 0.75f + 1e-5f);
    helper->SetScattered(false);
    // The added piece must return to its own place too, which shows that its original pose was
    // recorded before the scatter moved it.
    ExpectSame(Poses(), withExtra);
}

TEST_F(ExplosionScatterHelperTest, RegeneratingWhileScatteredKeepsTheUnscatteredPosesAndAppliesAtOnce) {
    const std::vector<Pose> before = Poses();
    // The piece count is unchanged and the wreck is scattered, so just the scattered lists are
    // redrawn.
    helper->RegenerateOffsets();
    const std::vector<Pose> after = Poses();
    bool moved = false;
    for (size_t i = 0; i < after.size(); ++i) moved = moved || !(after[i].position == before[i].position);
    EXPECT_TRUE(moved) << "new scattered poses are taken at once";
    helper->SetScattered(false);
    // This would fail if regenerating had taken the scattered poses for the originals.
    ExpectSame(Poses(), unscattered);
}

TEST_F(ExplosionScatterHelperTest, AnUnsetDistanceFactorKeepsThePiecesFinite) {
    // Equal bounds fix the magnitude at 2, and a factor of 0 counts as 1, so the piece at (0, 2,
    // 0) goes to (0, 4, 0).
    helper->SetMagnitudes(0.0f, 2.0f, 2.0f);
    // SetMagnitudes just stores the values; the pieces move once the poses are drawn again.
    helper->RegenerateOffsets();
    const std::vector<Pose> scattered = Poses();
    for (size_t i = 0; i < scattered.size(); ++i)
        EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(scattered[i].position, unscattered[i].position * 2.0f)) << i;
}

}  // namespace
