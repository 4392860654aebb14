#include "engine/render/PropertyValues.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Two in place, so a handful of values crosses into the heap and back.
using Values = PropertyValues<int, 2>;
using Reference = std::map<int32_t, int>;

std::vector<std::pair<int32_t, int>> Walk(const Values& values) { return {values.begin(), values.end()}; }
std::vector<std::pair<int32_t, int>> Walk(const Reference& map) { return {map.begin(), map.end()}; }

// What a store holds is walked in id order and read by id, exactly as a map of the same values,
// however its room was used before: a cleared store, or one copied over, keeps no earlier value.
TEST(PropertyValuesTest, ReadsAsAMapOfTheSameValuesThroughGrowthClearsAndCopies) {
    struct Step {
        const char* what;
        std::vector<std::pair<int32_t, int>> sets;  // written in this order
        bool clearFirst = false;
        int copyFrom = -1;  // a store of that many values, ids 100.., copied over this one first
    };
    const std::vector<Step> steps = {
        {"two in place, out of order", {{7, 1}, {-3, 2}}},
        {"one overwritten in place", {{7, 10}}},
        {"past the room in place, in the middle", {{0, 3}, {9, 4}, {-9, 5}}},
        {"cleared, then refilled in place", {{5, 6}}, true},
        {"cleared with heap room kept, past it again", {{4, 7}, {2, 8}, {6, 9}}, true},
        {"a small store copied over a large one", {}, false, 1},
        {"and grown again", {{1, 11}, {-1, 12}}},
        {"a large store copied over a small one", {}, false, 5},
        {"an empty store copied over", {}, false, 0},
        {"negative and extreme ids", {{INT32_MIN, 13}, {INT32_MAX, 14}, {-1, 15}}},
    };
    Values values;
    Reference reference;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.clearFirst) {
            values.clear();
            reference.clear();
        }
        if (step.copyFrom >= 0) {
            Values source;
            reference.clear();
            for (int i = 0; i < step.copyFrom; ++i) {
                source[100 + i] = 1000 + i;
                reference[100 + i] = 1000 + i;
            }
            values = source;
            EXPECT_EQ(Walk(source), Walk(reference)) << "the source is left as it was";
        }
        for (const auto& [id, value] : step.sets) {
            values[id] = value;
            reference[id] = value;
        }
        EXPECT_EQ(Walk(values), Walk(reference));
        EXPECT_EQ(values.size(), reference.size());
        EXPECT_EQ(values.empty(), reference.empty());
        for (int32_t id : {INT32_MIN, -9, -3, -1, 0, 1, 2, 5, 7, 9, 100, 102, 104, INT32_MAX}) {
            const auto kept = reference.find(id);
            const int* found = values.Find(id);
            ASSERT_EQ(found != nullptr, kept != reference.end()) << "id " << id;
            if (found) {
                EXPECT_EQ(*found, kept->second) << "id " << id;
            }
        }
        const Values copy = values;
        EXPECT_EQ(Walk(copy), Walk(reference)) << "a copy reads as its source";
    }
}

// A renderer's block given a smaller block, or cleared and given new colours, reads only those:
// the colours its room held before are gone.
TEST(PropertyValuesTest, ARenderersBlockReadsOnlyTheColoursItWasLastGiven) {
    Runtime runtime;
    auto* renderer = runtime.CreateGameObject("Mesh")->AddComponent<Renderer>();
    const char* names[] = {"_Tint",           "_FlashAddition", "_EmissionColorPRD", "_HighlightColorPRD",
                           "_ShadowColorPRD", "_RimColorPRD",   "_Color1",           "_Color2"};
    MaterialPropertyBlock full;
    for (int i = 0; i < 8; ++i) full.SetColor(names[i], Color(0.1f * static_cast<float>(i), 0, 0, 1));
    renderer->SetPropertyBlock(full);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(renderer->GetPropertyBlock().GetColor(names[i]), Color(0.1f * static_cast<float>(i), 0, 0, 1));

    MaterialPropertyBlock small;
    small.SetColor("_ShadowColorPRD", Color(0, 0, 1, 1));
    renderer->SetPropertyBlock(small);
    Color read;
    for (int i = 0; i < 8; ++i) {
        const bool held = renderer->GetPropertyBlock().TryGetColor(Material::PropertyToID(names[i]), read);
        EXPECT_EQ(held, i == 4) << names[i];
    }
    EXPECT_EQ(read, Color(0, 0, 1, 1));

    MaterialPropertyBlock refilled = full;
    refilled.Clear();
    EXPECT_TRUE(refilled.IsEmpty());
    refilled.SetColor("_Color2", Color(0, 1, 0, 1));
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(refilled.TryGetColor(Material::PropertyToID(names[i]), read)) << names[i];
    EXPECT_EQ(refilled.GetColor("_Color2"), Color(0, 1, 0, 1));
    renderer->MergePropertyBlock(refilled);
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_Color2"), Color(0, 1, 0, 1));
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_ShadowColorPRD"), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace engine
