// The crew cards in a window: one card per crew member down the left edge, each with its member's
// portrait, and a click on a card selecting that member. The shots stay in the temp folder
// ("vx-windowed-crewcards/") for a look.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/spawner/CrewSpawner.h"

namespace {

// The mission runs from SetUp(), and the test then compares pairs of screenshots: with and without
// the cards, and before and after a click. InterfaceScreenOf() gives the spots to compare and to
// click.
class WindowedCrewCards : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-crewcards");
    }
    static engine::Vector2 InterfaceScreenOf(const engine::GameObject& object) {
        // The cards are seen by the interface camera, so their screen position has to come from
        // that camera and not from the one that shows the ship. The depth in `s.z` is dropped.
        const engine::Vector3 s =
            ContextControl::Instance()->GetInterfaceCamera()->WorldToScreenPoint(object.GetTransform().GetPosition());
        return {s.x, s.y};
    }
};

TEST_F(WindowedCrewCards, CardsWithPortraitsRunDownTheLeftEdgeAndAClickSelectsTheMember) {
    // Counted after SetUp(), so the comparison at the end covers errors logged during the test
    // body and not those from starting the mission.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(90);
    WaitForLoadingScreen();
    ContextControl* hub = ContextControl::Instance();
    // A reference to the spawner's own list, not a copy: the loops below see whatever it holds at
    // that moment.
    const auto& cards = hub->GetCrewSpawner()->GetSpawnedDisplays();
    ASSERT_GE(cards.size(), 3u);
    const std::optional<engine::PngImage> shown = Shot("cards.png");
    ASSERT_TRUE(shown);
    // The same scene without its cards is the picture to compare with, so that a difference around
    // a card's place comes from the card and not from the ship behind it.
    for (const auto& card : cards) card->GetGameObject().SetActive(false);
    Frames(2);
    const std::optional<engine::PngImage> hidden = Shot("no-cards.png");
    ASSERT_TRUE(hidden);
    // The cards come back before the click further down, which needs one to land on.
    for (const auto& card : cards) card->GetGameObject().SetActive(true);
    Frames(2);

    const int width = shown->GetWidth();
    for (const auto& card : cards) {
        const engine::Vector2 at = InterfaceScreenOf(card->GetGameObject());
        EXPECT_LT(at.x, width * 0.15f) << "along the left edge";
        // The bar is 90 * 40 = 3600, so a thin frame or a stray moving pixel near the place isn't
        // enough.
        EXPECT_GT(ChangedAround(*hidden, *shown, at, 90, 40, 60), 90 * 40) << "the card is drawn";
        // The portrait: a picture, not a flat face.
        const engine::Vector2 face = InterfaceScreenOf(card->m_portraitRenderer->GetGameObject());
        std::set<int> colours;
        for (int dy = -25; dy <= 25; dy += 5)
            for (int dx = -25; dx <= 25; dx += 5) {
                // An 11 by 11 grid, 121 samples at 5 pixel steps around the portrait's centre.
                const Rgb c = At(*shown, {face.x + dx, face.y + dy});
                // Each channel is cut to 16 levels and packed into one number, so (200, 100, 50)
                // becomes 12 * 256 + 6 * 16 + 3 = 3171. Slight shading within a level doesn't
                // count as another colour.
                colours.insert((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
            }
        EXPECT_GT(colours.size(), 6u) << "a portrait shows on card " << card->GetNumber();
    }

    // Index 1 exists because at least three cards were asserted above.
    CrewMemberDisplayUIPanel* card = cards[1].Get();
    ClickAt(InterfaceScreenOf(card->GetGameObject()));
    Frames(2);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), card->GetCharacter());
    const std::optional<engine::PngImage> selected = Shot("card-selected.png");
    ASSERT_TRUE(selected);
    // Both shots have the cards showing, so what changed around this one is its selected look.
    EXPECT_GT(ChangedAround(*shown, *selected, InterfaceScreenOf(card->GetGameObject()), 110, 55, 60), 200)
        << "the card shows the selection";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
