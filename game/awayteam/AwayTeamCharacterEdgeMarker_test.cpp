// Where an away-team member's edge badge sits: nowhere while the member is on screen, else on the
// border toward it within the margins; and what it shows of the member: number and name, its
// health, the arrow toward it, and the countdown while it is down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

using Marker = AwayTeamCharacterEdgeMarker;

// Covers the unchanged point inside the box and the directions along an axis, where one component
// of the result must stay exactly in the middle. The low-edge height is left at 0, so the
// lower-left margin would apply only below -300, which the limit of -260 rules out.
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
        // The case's text is added to each check because all cases share these lines and a failure
        // would otherwise not say which one it was.
        EXPECT_EQ(p.onScreen, c.onScreen) << c.what;
        EXPECT_NEAR(p.x, c.px, 1e-3) << c.what;
        EXPECT_NEAR(p.y, c.py, 1e-3) << c.what;
    }
}

// Both points are far to the left and differ in height. The first lands at y = -230, below the
// threshold of -(300 - 100) = -200, so x moves from -460 to -300. The second lands at about y = 23
// and keeps the plain limit.
TEST(AwayTeamEdgeMarkerPlacement, InTheLowerLeftCornerTheBadgeKeepsTheLowerLeftMargin) {
    Marker::Margins m;
    m.up = m.down = m.left = m.right = 40;
    m.leftLow = 200;
    m.useLowEdgeOffsetHeight = 100;
    const Marker::Placement low = Marker::PlaceOnBorder(-2000, -1000, 1000, 600, m);
    EXPECT_FALSE(low.onScreen);
    // Confirms that the badge really is in the low band; without that, the next check would not be
    // testing the lower-left margin.
    EXPECT_LT(low.y, -200.0f);
    EXPECT_NEAR(low.x, -300.0f, 1e-3) << "held at the lower-left margin";
    const Marker::Placement high = Marker::PlaceOnBorder(-2000, 100, 1000, 600, m);
    EXPECT_NEAR(high.x, -460.0f, 1e-3) << "higher up the plain left margin applies";
}

TEST(AwayTeamEdgeMarkerArrow, TheArrowTurnsFromPointingUpTowardTheMember) {
    EXPECT_NEAR(Marker::ArrowAngle(0, 5), 0.0f, 1e-3);
    EXPECT_NEAR(Marker::ArrowAngle(5, 0), -90.0f, 1e-3);
    EXPECT_NEAR(Marker::ArrowAngle(-5, 0), 90.0f, 1e-3);
    // Half a turn either way looks the same, so only the size of the angle is checked; the formula
    // gives -180 here.
    EXPECT_NEAR(std::abs(Marker::ArrowAngle(0, -5)), 180.0f, 1e-3) << "straight down";
    // An exact comparison works because a direction of no length returns the constant 0 before any
    // trigonometry.
    EXPECT_EQ(Marker::ArrowAngle(0, 0), 0.0f) << "no direction leaves it up";
}

// Keeps the last value it was given. It starts at -1, which no health fraction equals, so a bar
// that was never set cannot pass for an empty one.
class RecordingBar : public IProgressBar {
public:
    void SetValue(float v) override { value = v; }
    float value = -1;
};

// Wires a marker by hand with a separate child object for each part, so that each can be shown,
// hidden and read independently. Parts the tests do not look at, such as the highlight and the
// touch target, stay empty and go through the marker's null checks. ShowState is called directly,
// which leaves cameras and LateUpdate out of it.
class EdgeBadge : public ::testing::Test {
protected:
    EdgeBadge() {
        engine::GameObject* root = world.runtime.CreateGameObject("Marker", world.scene);
        marker = root->AddComponent<Marker>();
        marker->m_number = Part<interface_test::RecordingText>(root, "Number");
        marker->m_crewName = Part<interface_test::RecordingText>(root, "Name");
        marker->m_countdownText = Part<interface_test::RecordingText>(root, "Countdown");
        marker->m_healthBar = Part<RecordingBar>(root, "Health");
        marker->m_aliveRoot = Part<SetActiveWrapper>(root, "Alive");
        marker->m_aliveRotateNode = Part<SetActiveWrapper>(root, "AliveArrow");
        marker->m_incapacitated = Part<SetActiveWrapper>(root, "Down");
        marker->m_incapacitatedRotateNode = Part<SetActiveWrapper>(root, "DownArrow");
        marker->m_selected = Part<SetActiveWrapper>(root, "Selected");
        label = &world.runtime.CreateGameObject("Label", world.scene, root)->GetTransform();
        marker->m_moveAboveOrBelowTransform = label;
        // The two offsets differ only in sign, so the label's height alone tells which one was
        // chosen.
        marker->m_rootAbovePosition = {0, 58, 0};
        marker->m_rootBelowPosition = {0, -58, 0};
        rotate = &world.runtime.CreateGameObject("Rotate", world.scene, root)->GetTransform();
        marker->m_rotateNode = rotate;
        member = world.Make("Member", {}, OnBoardTarget::TargetTeam::PlayerTeam).avatar;
    }
    template <class T>
    T* Part(engine::GameObject* root, const char* name) {
        return world.runtime.CreateGameObject(name, world.scene, root)->AddComponent<T>();
    }
    // Reads the part's own active flag, so the state of its parent does not affect the answer.
    static bool Shown(const engine::Handle<SetActiveWrapper>& part) { return part->GetGameObject().GetActiveSelf(); }
    std::u16string Text(const engine::Handle<TextSetter>& part) const {
        // The cast holds only for handles filled with a RecordingText, as the constructor does for
        // the number, name and countdown.
        return static_cast<interface_test::RecordingText*>(part.Get())->shown;
    }

    onboard_test::OnBoardCombatTestWorld world;
    Marker* marker = nullptr;
    engine::Transform* label = nullptr;
    engine::Transform* rotate = nullptr;
    CharacterAvatar* member = nullptr;
};

// Takes one member from hurt to down to dead in that order; each stage builds on the health state
// the previous one left, so the steps cannot be rearranged.
TEST_F(EdgeBadge, ShowsNumberNameHealthAndArrowAliveAndTheCountdownWhileDown) {
    marker->SetUp(member, 1);
    EXPECT_EQ(Text(marker->m_number), u"2");
    EXPECT_EQ(Text(marker->m_crewName), engine::Utf16::FromUtf8(member->GetCrewMemberData()->GetSecondName()));

    // Below the screen's centre the name sits above the badge; the arrow turns down and right.
    CharacterHealthState* health = member->GetHealthState();
    health->DoRadiationDamage(25.0f);
    // Worked out from the health state rather than written as a number, so the check does not
    // depend on how much health the damage costs. The assertion after it makes sure the bar is
    // tested with something other than a full one.
    const float fraction = health->GetCurrentHealthTotal() / health->GetMaxHealth();
    ASSERT_LT(fraction, 1.0f);
    marker->ShowState(*member, -200, 3, -3);
    EXPECT_TRUE(Shown(marker->m_aliveRoot) && Shown(marker->m_aliveRotateNode));
    EXPECT_FALSE(Shown(marker->m_incapacitated) || Shown(marker->m_incapacitatedRotateNode));
    EXPECT_FALSE(Shown(marker->m_selected));
    EXPECT_NEAR(static_cast<RecordingBar*>(marker->m_healthBar.Get())->value, fraction, 1e-4);
    EXPECT_EQ(label->GetLocalPosition().y, 58.0f);
    // Turning the up vector by the arrow's rotation gives the direction it points in. For (3, -3)
    // the angle is -45 - 90 = -135 degrees, which takes up to about (0.707, -0.707).
    const engine::Vector3 tip = rotate->GetLocalRotation() * engine::Vector3{0, 1, 0};
    EXPECT_NEAR(tip.x, std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(tip.y, -std::sqrt(0.5f), 1e-3);
    marker->ShowState(*member, 200, 0, 1);
    EXPECT_EQ(label->GetLocalPosition().y, -58.0f) << "above the centre it goes below";

    // Down: the seconds it has left, whole, in place of its alive parts.
    health->InstantIncapacitate(false);
    marker->ShowState(*member, 200, 0, 1);
    EXPECT_FALSE(Shown(marker->m_aliveRoot) || Shown(marker->m_aliveRotateNode));
    EXPECT_TRUE(Shown(marker->m_incapacitated) && Shown(marker->m_incapacitatedRotateNode));
    // No time is advanced after ShowState, so the seconds read here are the ones it displayed.
    const int left = static_cast<int>(std::floor(health->GetTimeUntilDead()));
    EXPECT_EQ(Text(marker->m_countdownText), engine::Utf16::FromUtf8(std::to_string(left)));

    // Dead: neither.
    health->InstantIncapacitate(true);
    marker->ShowState(*member, 200, 0, 1);
    // One part from each pair is enough here, as ShowState switches both members of a pair on the
    // same condition.
    EXPECT_FALSE(Shown(marker->m_aliveRoot) || Shown(marker->m_incapacitated));
}

}  // namespace
