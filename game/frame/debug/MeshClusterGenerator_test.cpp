/*
 * Checks the generator's defaults, then overwrites them through its visited fields and reads them
 * back.
 */
#include "game/frame/debug/MeshClusterGenerator.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/testing/TestFields.h"

namespace {

TEST(MeshClusterGeneratorTest, SortsAlongYUnlessContentNamesAnotherAxis) {
    engine::Runtime runtime;
    runtime.CreateScene("Tools");
    auto* generator = runtime.CreateGameObject("Clusters")->AddComponent<MeshClusterGenerator>();
    EXPECT_EQ(generator->GetSortingWorldAxis(), MeshClusterGenerator::Axis::y);
    EXPECT_FALSE(generator->GetReverseSortOrder());
    // An empty string from Apply means that no field was refused.
    EXPECT_EQ(TestFields().Apply(*generator, {{"m_sortingWorldAxis", "z"}, {"m_reverseSortOrder", true}}), "");
    EXPECT_EQ(generator->GetSortingWorldAxis(), MeshClusterGenerator::Axis::z);
    EXPECT_TRUE(generator->GetReverseSortOrder());
    // The axis is also accepted as its number: 0 selects x, replacing the z set by name.
    EXPECT_EQ(TestFields().Apply(*generator, {{"m_sortingWorldAxis", 0}}), "");
    EXPECT_EQ(generator->GetSortingWorldAxis(), MeshClusterGenerator::Axis::x);
}

}  // namespace
