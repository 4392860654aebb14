// Where an away-team member's edge badge sits: nowhere while the member is on screen, else on the
// border toward it within the margins.
#include <gtest/gtest.h>

#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"

namespace {

using Marker = AwayTeamCharacterEdgeMarker;

TEST(AwayTeamEdgeMarkerPlacement, TheBadgeSitsOnTheBorderTowardAnOffScreenMember) {
    Marker::Margins m;
    m.up = m.down = m.left = m.right = m.leftLow = 40;
    struct Case {
        const char* what;
        float x, y;
        bool onScreen;
        float px, py;
    };
    // A 1000 x 600 interface: right and left limits 460, top and bottom limits 260.
    const Case cases[] = {
        {"on screen", 100, -50, true, 100, -50},
        {"inside the margin's edge", 460, 260, true, 460, 260},
        {"straight below, centred at the bottom limit", 0, -1000, false, 0, -260},
        {"straight right", 3000, 0, false, 460, 0},
        {"straight left", -3000, 0, false, -460, 0},
    };
    for (const Case& c : cases) {
        const Marker::Placement p = Marker::PlaceOnBorder(c.x, c.y, 1000, 600, m);
        EXPECT_EQ(p.onScreen, c.onScreen) << c.what;
        EXPECT_NEAR(p.x, c.px, 1e-3) << c.what;
        EXPECT_NEAR(p.y, c.py, 1e-3) << c.what;
    }
}

TEST(AwayTeamEdgeMarkerPlacement, InTheLowerLeftCornerTheBadgeKeepsTheLowerLeftMargin) {
    Marker::Margins m;
    m.up = m.down = m.left = m.right = 40;
    m.leftLow = 200;
    m.useLowEdgeOffsetHeight = 100;
    const Marker::Placement low = Marker::PlaceOnBorder(-2000, -1000, 1000, 600, m);
    EXPECT_FALSE(low.onScreen);
    EXPECT_LT(low.y, -200.0f);
    EXPECT_NEAR(low.x, -300.0f, 1e-3) << "held at the lower-left margin";
    const Marker::Placement high = Marker::PlaceOnBorder(-2000, 100, 1000, 600, m);
    EXPECT_NEAR(high.x, -460.0f, 1e-3) << "higher up the plain left margin applies";
}

}  // namespace
