/*
 * Checks, for four screen sizes, that the area's interaction and the tablet test come out
 * opposite.
 */
#include "game/interface/scrolling/TabletScrollDisabler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "game/interface/scrolling/ScrollableArea.h"

namespace {

TEST(TabletScrollDisabler, TheScrollAreaTakesTouchesOnlyOnScreensWiderThanATablets) {
    // Width over height runs 1.33, 1.6, 1.78 and 2.17, so the two middle rows hold the limit
    // between them.
    const std::pair<engine::Vector2Int, bool> screens[] = {
        {{2048, 1536}, false}, {{1920, 1200}, false}, {{1920, 1080}, true}, {{2436, 1125}, true}};
    for (const auto& [size, scrolls] : screens) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        engine::Screen::SetDeviceSize(size.x, size.y);
        engine::Runtime runtime;
        engine::GameObject* o = runtime.CreateGameObject("List");
        // Inactive while being built, so the disabler looks for the area once both components are
        // there.
        o->SetActive(false);
        o->AddComponent<ScrollableArea>()->SetInteractionEnabled(true);
        o->AddComponent<TabletScrollDisabler>();
        o->SetActive(true);
        EXPECT_EQ(o->GetComponent<ScrollableArea>()->IsInteractionEnabled(), scrolls);
        EXPECT_EQ(TabletScrollDisabler::IsProbablyTablet(), !scrolls);
    }
    // The device size is static and would otherwise carry over into later tests.
    engine::Screen::ResetToHeadless();
}

}  // namespace
