/*
 * Checks name lookup with the source tree's content and with none, then the rejection of bad table
 * entries, then the mask bit tests at the edges of the layer range.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

TEST(LayerMask, TheShippedTableNamesTheInterfaceLayers) {
    Runtime runtime;
    ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
    runtime.SetContent(&content);
    const int ui = LayerMask::NameToLayer("UI");
    const int system = LayerMask::NameToLayer("SystemUI");
    const int popUp = LayerMask::NameToLayer("PopUp");
    // These stop the test on a -1, which the shifts below could not take.
    ASSERT_GE(ui, 0);
    ASSERT_GE(system, 0);
    ASSERT_GE(popUp, 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), LayerMask::kIgnoreRaycastLayer);
    EXPECT_EQ(LayerMask::LayerToName(ui), "UI");
    EXPECT_EQ(LayerMask::GetMask({"UI", "SystemUI", "PopUp", "NoSuchLayer"}), (1 << ui) | (1 << system) | (1 << popUp));
}

TEST(LayerMask, WithoutContentOnlyTheEngineLayersHaveNames) {
    Runtime runtime;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);
    EXPECT_EQ(LayerMask::GetMask({"UI"}), 0);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(LayerSettings, BadEntriesAreLoggedAndLeftOut) {
    LogCapture log;
    LayerSettings settings;
    // Only {3, "A"} stays: {3, "B"} repeats an index, {4, "A"} repeats a name, 32 is past the last
    // layer and 5 has no name, hence four errors.
    settings.m_layers = {{3, "A"}, {3, "B"}, {4, "A"}, {32, "C"}, {5, ""}};
    settings.OnLoaded();
    EXPECT_EQ(settings.Find("A"), 3);
    EXPECT_EQ(settings.Find("B"), -1);
    EXPECT_EQ(settings.Find("C"), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

TEST(LayerMask, MasksContainTheirLayers) {
    // Layer 31 is the sign bit, so this mask is negative; Contains shifts it as unsigned.
    EXPECT_TRUE(LayerMask::Contains(LayerMask::FromLayer(31), 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, LayerMask::kIgnoreRaycastLayer));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::kEverything, 0));
    // All 32 bits are set, so it is the range check that turns layer 32 away.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kEverything, 32));
}

}  // namespace
}  // namespace engine
