/*
 * Records the segments that the drawing methods emit and checks their number, their end points and
 * how they join. Arcs are tested about the world's up axis, where the expected points are easy to
 * state, and the circle about a tilted axis, where only distance and plane are checked.
 */
#include "game/frame/util/GizmosExtra.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"

namespace {

using engine::Mathf;
using engine::Vector3;

struct Line {
    Vector3 from;
    Vector3 to;
};

class LineRecorder {
public:
    // The sink captures this recorder by pointer, so the recorder must outlive it and stay in
    // place.
    GizmosExtra::LineSink Sink() {
        return [this](const Vector3& from, const Vector3& to) { lines.push_back({from, to}); };
    }
    std::vector<Line> lines;
};

// The tolerance absorbs rounding from the sine, cosine and rotation.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(Vector3::ApproximatelyEqual(actual, expected, 1e-4f))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(GizmosExtraTest, AQuarterTurnAtResolutionSixteenDrawsFourLines) {
    LineRecorder recorder;
    const Vector3 centre{1, 2, 3};
    GizmosExtra::DrawWireArc(centre, Vector3::Up, 0.0f, Mathf::Pi * 0.5f, 2.0f, 16, recorder.Sink());
    ASSERT_EQ(recorder.lines.size(), 4u);
    // Angle 0 is forward, a quarter turn is right, about the world's up.
    ExpectNear(recorder.lines.front().from, centre + Vector3{0, 0, 2});
    ExpectNear(recorder.lines.back().to, centre + Vector3{2, 0, 0});
    // Each segment must start where the previous one ended, so the arc has no gaps.
    for (size_t i = 1; i < recorder.lines.size(); ++i) ExpectNear(recorder.lines[i].from, recorder.lines[i - 1].to);
}

TEST(GizmosExtraTest, ArcSegmentsRoundUpAndEmptyArcsDrawNothing) {
    struct Case {
        float start, end;
        int resolution;
        size_t lines;
    };
    // Expected counts are the share of a full turn times the resolution, rounded up: the first
    // case gives about 4.03, hence 5, and the half turn from -Pi to 0 gives 0.5 * 16 = 8. Equal
    // angles, a reversed arc and a zero resolution give none.
    const Case cases[] = {
        {0.0f, Mathf::Pi * 0.5f + 0.01f, 16, 5},  // a little over a quarter takes a fifth segment
        {0.0f, 2.0f * Mathf::Pi, 8, 8},
        {-Mathf::Pi, 0.0f, 16, 8},
        {1.0f, 1.0f, 16, 0},
        {2.0f, 1.0f, 16, 0},
        {0.0f, Mathf::Pi, 0, 0},
    };
    for (const Case& c : cases) {
        LineRecorder recorder;
        GizmosExtra::DrawWireArc(Vector3::Zero, Vector3::Up, c.start, c.end, 1.0f, c.resolution, recorder.Sink());
        EXPECT_EQ(recorder.lines.size(), c.lines) << c.start << ".." << c.end << " at " << c.resolution;
    }
}

TEST(GizmosExtraTest, CircleClosesInThePlaneAcrossItsUpAxis) {
    LineRecorder recorder;
    const Vector3 centre{0, 5, 0};
    // A tilted axis makes the rotation matter; with the world's up it would change nothing.
    const Vector3 up = Vector3{1, 1, 0}.Normalized();
    GizmosExtra::DrawWireCircle(centre, up, 3.0f, 12, recorder.Sink());
    ASSERT_EQ(recorder.lines.size(), 12u);
    ExpectNear(recorder.lines.back().to, recorder.lines.front().from);
    for (const Line& line : recorder.lines) {
        EXPECT_NEAR((line.from - centre).Magnitude(), 3.0f, 1e-4f);
        // A zero dot product with the normal means that the point lies in the circle's plane.
        EXPECT_NEAR(Vector3::Dot(line.from - centre, up), 0.0f, 1e-4f);
    }

    LineRecorder none;
    GizmosExtra::DrawWireCircle(centre, up, 3.0f, 0, none.Sink());
    GizmosExtra::DrawWireCircle(centre, up, 3.0f, -4, none.Sink());
    EXPECT_TRUE(none.lines.empty());
}

}  // namespace
