/*
 * Checks curve evaluation at, between and beyond the keys, the hold that an infinite tangent
 * gives, and the sorting of keys read from JSON. The interpolation cases run through one table of
 * curve, time and expected value. The last test uses the JSON field reader with a stub for links,
 * so reading and sorting are checked together.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentReport.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreFlat) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The tangents of 3 must not matter: with one key, a time is either at or before the first key
    // or past the last.
    const AnimationCurve one({{2.0f, 7.0f, 3.0f, 3.0f}});
    for (float t : {-10.0f, 2.0f, 10.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, OutsideTheKeysHoldsTheEndValues) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    EXPECT_EQ(line.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(line.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(line.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(line.Evaluate(5.0f), 3.0f);
}

TEST(AnimationCurveTest, HermiteBetweenKeysFollowsTheTangents) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    const std::vector<Case> cases{
        {AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 1.5f, 3.0f},
        // Flat tangents ease in and out: h01(0.25) = 0.15625.
        {AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        {AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
        // Tangents are per unit of time, so a longer segment bends further: 4 * h10(0.5) * 1.
        {AnimationCurve({{0, 0, 1, 1}, {4, 0, 0, 0}}), 2.0f, 0.5f},
        // Three keys: the middle segment alone decides.
        {AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 5, 4, 4}}), 1.5f, 2.625f},
    };
    // The last case by hand, at t = 0.5: 0.5 * 1 + 0.125 * 1 + 0.5 * 5 - 0.125 * 4 = 2.625.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].time), cases[i].expected, 1e-5f) << "case " << i;
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    // A time at the last key returns that key's value before the infinite tangent is looked at.
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysReadFromContentAreSortedByTime) {
    class NoLinks final : public FieldLinks {
    public:
        // Keyframes hold plain numbers, so neither stub needs to resolve anything.
        void Reference(const nlohmann::json&, const ReferenceSlot&, const FieldLocation&) override {}
        bool AssetValue(const nlohmann::json&, const std::type_info&, const FieldLocation&, Asset*&) override {
            return false;
        }
    } links;
    // The later key comes first; once sorted, both slopes of 10 make a straight line from 0 to 10,
    // so time 0.5 gives 5.
    const nlohmann::json fields = nlohmann::json::parse(R"({ "m_keys": [
        { "time": 1, "value": 10, "inTangent": 10, "outTangent": 10 },
        { "time": 0, "value": 0, "inTangent": 10, "outTangent": 10 } ] })");
    ContentReport report(ContentReport::Mode::Collect);
    JsonFieldReader reader(fields, "curve.json", "", report, links);
    AnimationCurve curve;
    curve.VisitFields(reader);
    reader.Finish();
    EXPECT_EQ(report.GetLines(), std::vector<std::string>{});
    ASSERT_EQ(curve.GetKeys().size(), 2u);
    EXPECT_EQ(curve.GetKeys()[0].time, 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
