/*
 * Takes one overlay through enable, progress and service changes, and checks the active flags of
 * its three hierarchies or its normal state along the way. Each step starts from what the previous
 * one left, so the order of the steps is part of the test.
 */
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

TEST(ShipSystemOverlayWithProgress, ShowsAttentionThenProgressAndHidesWhenOverlaysAreOff) {
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    auto* overlay = runtime.CreateGameObject("Overlay")->AddComponent<ShipSystemOverlayWithProgress>();
    auto* root = runtime.CreateGameObject("Shown")->AddComponent<SetActiveWrapper>();
    auto* attention = runtime.CreateGameObject("Attention")->AddComponent<SetActiveWrapper>();
    auto* progress = runtime.CreateGameObject("Progress")->AddComponent<SetActiveWrapper>();
    overlay->m_enabledHierarchy = root;
    overlay->m_normalHierarchy = attention;
    overlay->m_isBeingRepairedHierarchy = progress;
    // Ticks before reading, so that the flags reflect the latest setter calls; the result is in
    // the order root, attention, progress.
    auto looks = [&] {
        overlay->Tick();
        return std::vector<bool>{root->IsActive(), attention->IsActive(), progress->IsActive()};
    };

    EXPECT_EQ(looks(), (std::vector<bool>{false, false, false}));
    overlay->SetEnabled(true);
    EXPECT_EQ(looks(), (std::vector<bool>{true, true, false}));
    overlay->SetProgress(0.3f);
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, true}));
    overlay->SetEnabled(true);
    EXPECT_FALSE(overlay->IsNormal()) << "enabling again is no change";
    services.showOverlays = false;
    EXPECT_EQ(looks(), (std::vector<bool>{false, false, false}));
    services.showOverlays = true;
    // With the alert off and no progress, the root is active while neither look is, hence true,
    // false, false.
    overlay->m_showAlert = false;
    overlay->SetNotProgressing();
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
    overlay->SetProgress(0.5f);
    overlay->SetEnabled(false);
    EXPECT_TRUE(overlay->IsNormal()) << "a change of enable returns the normal look";
}

}  // namespace
