// The comms panel's rules: which hacking view shows for each state of the station, which codes
// the codes area lists, how timers read, and how a code is drawn on a row of symbol sprites.
#include "game/control/panels/comms/CommsStationPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/sprites/Sprite.h"
#include "game/control/panels/comms/HackCodeDisplay.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace {

using Panel = CommsStationPanel;
using Status = Panel::HackStatus;
using Message = Panel::HackMessage;

// Builds the input of the view rules with defaults for an ordinary station: a target in range, no
// symbols entered, no message and no auto-hack. Each test then spells out just the facts it is
// about.
Panel::HackFacts Facts(Status status, bool inRange = true, int entered = 0, Message message = Message::Off,
                       bool autoHack = false) {
    Panel::HackFacts f;
    f.status = status;
    f.inRange = inRange;
    f.enteredSymbols = entered;
    f.message = message;
    f.autoHackRunning = autoHack;
    return f;
}

// The same status is tried out of range and in range, so every difference between the two views
// comes from the range alone. Out of range the no-target sign shows and the start button is off;
// in range both turn round and the target's name may be written.
TEST(CommsHackView, BeforeAHackTheStartButtonAndTargetFollowTheRange) {
    const Panel::HackView none = Panel::ChooseHackView(Facts(Status::NotStarted, false));
    EXPECT_TRUE(none.preStart);
    EXPECT_EQ(none.noTarget, true);
    EXPECT_EQ(none.targetAvailable, false);
    EXPECT_FALSE(none.startEnabled);
    EXPECT_FALSE(none.writeTargetName);
    EXPECT_FALSE(none.keypad.has_value()) << "the keypad keeps its state before a hack";

    const Panel::HackView near = Panel::ChooseHackView(Facts(Status::NotStarted, true));
    EXPECT_EQ(near.noTarget, false);
    EXPECT_EQ(near.targetAvailable, true);
    EXPECT_TRUE(near.startEnabled);
    EXPECT_TRUE(near.writeTargetName);
    EXPECT_EQ(near.autoHackInProgress, false);
    EXPECT_TRUE(near.turnOffWhileAutohacking);
}

// The facts carry two entered symbols and a range that would otherwise enable the start button, so
// the test fails if an ordinary status rule runs before the auto-hack rule. An optional without a
// value means that the panel leaves that element as it is, which differs from false, which hides
// it.
TEST(CommsHackView, AutoHackDisablesStartAndLeavesTheKeypadAndMessagesAlone) {
    // Whatever the station's own status, auto-hack wins.
    for (Status status : {Status::NotStarted, Status::Entering, Status::Sending}) {
        const Panel::HackView v = Panel::ChooseHackView(Facts(status, true, 2, Message::Off, true));
        EXPECT_TRUE(v.preStart);
        EXPECT_FALSE(v.startEnabled);
        EXPECT_EQ(v.autoHackInProgress, true);
        EXPECT_FALSE(v.turnOffWhileAutohacking);
        EXPECT_EQ(v.targetAvailable, true);
        EXPECT_FALSE(v.keypad.has_value());
        EXPECT_FALSE(v.enterCode.has_value());
        EXPECT_FALSE(v.codeEntering.has_value());
        EXPECT_FALSE(v.hackSuccess.has_value());
    }
}

// From the connection on exactly one status message shows (none for an unknown result) and the
// rest are hidden.
TEST(CommsHackView, OnceStartedOneMessageShowsPerStatus) {
    // The first eight names must keep the order of the messages array below, because their values
    // are compared with its indices. None is 8, one past the last index, so a row that expects it
    // requires all eight messages to be hidden.
    enum Shown { EnterCode, CodeEntering, Initialising, Transmitting, Accepted, Rejected, Success, Lost, None };
    // Each row gives the facts, the one message expected, then the keypad, the two progress bars
    // and the two echoes of the code. The two Entering rows differ only in the symbol count: with
    // 0 the prompt shows and nothing is echoed, with 1 the entering message shows and both echoes
    // are on.
    const struct {
        Panel::HackFacts facts;
        Shown shown;
        bool keypad, initBar, sendBar, echoEntered, echoJust;
    } rows[] = {
        {Facts(Status::Initialising), Initialising, false, true, false, false, false},
        {Facts(Status::Entering, true, 0), EnterCode, true, false, false, false, false},
        {Facts(Status::Entering, true, 1), CodeEntering, true, false, false, true, true},
        {Facts(Status::Sending, true, 3), Transmitting, false, false, true, false, true},
        {Facts(Status::ShowingResultContinue, true, 3, Message::CodeAccepted), Accepted, false, false, false, false,
         true},
        {Facts(Status::ShowingResultContinue, true, 3, Message::CodeRejected), Rejected, false, false, false, false,
         true},
        {Facts(Status::ShowingResultEnd, true, 3, Message::HackSuccess), Success, false, false, false, false, true},
        {Facts(Status::ShowingResultEnd, true, 3, Message::ConnectionLost), Lost, false, false, false, false, true},
        {Facts(Status::ShowingResultEnd, true, 3, Message::Off), None, false, false, false, false, true},
    };
    for (const auto& row : rows) {
        const Panel::HackView v = Panel::ChooseHackView(row.facts);
        const int status = static_cast<int>(row.facts.status);
        EXPECT_FALSE(v.preStart) << status;
        EXPECT_FALSE(v.startEnabled) << status;
        EXPECT_EQ(v.noTarget, false) << status;
        EXPECT_EQ(v.targetAvailable, false) << status;
        EXPECT_EQ(v.autoHackInProgress, false) << status;
        // Pointers to the view's optionals let one loop check them all.
        const std::optional<bool>* messages[] = {&v.enterCode,    &v.codeEntering, &v.initialising, &v.transmitting,
                                                 &v.codeAccepted, &v.codeRejected, &v.hackSuccess,  &v.connectionLost};
        // Comparing an optional with a bool fails when the optional is empty, so a hidden message
        // must be set to false and not merely left out. For the Sending row, m == 3 must be true
        // and the other seven false. The printed index tells which message was wrong, as several
        // rows share a status.
        for (int m = 0; m < 8; ++m) EXPECT_EQ(*messages[m], m == row.shown) << status << " message " << m;
        EXPECT_EQ(v.keypad, row.keypad) << status;
        EXPECT_EQ(v.initialisingBar, row.initBar) << status;
        EXPECT_EQ(v.transmittingBar, row.sendBar) << status;
        EXPECT_EQ(v.echoEnteredCode, row.echoEntered) << status;
        EXPECT_EQ(v.echoJustEntered, row.echoJust) << status;
    }
}

// The first four rows offer displays but no saved or given code and still expect the saved view,
// so range, auto-hack and the two early statuses must be tested before the sources are. The last
// three rows vary the sources: displays with a saved or given code show received codes, a saved or
// given code alone shows saved ones, and neither asks the player to check the object.
TEST(CommsCodesArea, TheFirstRuleThatAppliesChoosesTheCodes) {
    using C = Panel::CodesView;
    const struct {
        Panel::HackFacts facts;
        bool displays, savedOrGiven;
        C view;
    } rows[] = {
        // Out of range the saved codes show whatever the status and the source.
        {Facts(Status::Entering, false), true, false, C::Saved},
        {Facts(Status::Entering, true, 0, Message::Off, true), true, false, C::Saved},
        {Facts(Status::NotStarted), true, false, C::Saved},
        {Facts(Status::Initialising), true, false, C::Saved},
        {Facts(Status::Entering), true, true, C::Received},
        {Facts(Status::Sending), false, true, C::Saved},
        {Facts(Status::Entering), false, false, C::CheckObject},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Panel::ChooseCodesView(row.facts, row.displays, row.savedOrGiven), row.view)
            << static_cast<int>(row.facts.status) << " in range " << row.facts.inRange;
}

// 2.5 and 3.5 are both exact in a float, so they are true ties: one goes down to 2 and the other
// up to 4. The NaN case needs its own answer because converting NaN to an int is undefined in C++.
TEST(CommsTimers, ReadTheNearestWholeSecondWithTiesToEven) {
    EXPECT_EQ(Panel::WholeSeconds(2.5f), 2);
    EXPECT_EQ(Panel::WholeSeconds(3.5f), 4);
    EXPECT_EQ(Panel::WholeSeconds(2.51f), 3);
    EXPECT_EQ(Panel::WholeSeconds(0.4f), 0);
    EXPECT_EQ(Panel::WholeSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace

namespace interface_test {
namespace {

// A display with four places and a language of four symbols, so a code can be made longer than the
// row, shorter than it, or with symbols the language lacks.
class HackCodeDisplayTest : public WidgetFixture {
protected:
    void SetUp() override {
        // A symbol is an index into this list: 0 draws "std", 1 "down", 2 "off" and 3 "hl".
        language.m_spriteNames = {"std", "down", "off", "hl"};
        engine::GameObject* o = runtime.CreateGameObject("Code");
        // The object stays inactive until its sprites are listed, so that the Clear in Awake finds
        // all four. Were it to wake with an empty list, the sprites would stay visible.
        o->SetActive(false);
        display = o->AddComponent<HackCodeDisplay>();
        for (int i = 0; i < 4; ++i) {
            auto* sprite = runtime.CreateGameObject("Symbol", nullptr, o)->AddComponent<engine::Sprite>();
            sprite->SetSprite(&collection, "thumb");
            display->m_sprites.push_back(sprite);
        }
        o->SetActive(true);
    }
    int Shown() const { return display->GetShownCount(); }
    const engine::Sprite& At(int i) const { return *display->m_sprites[i].Get(); }

    HackLanguage language;
    HackCodeDisplay* display = nullptr;
};

// The codes are drawn one after another on the same display, so each step also checks that nothing
// of the previous code remains.
TEST_F(HackCodeDisplayTest, StartsEmptyAndDrawsAsManySymbolsAsItHasPlaces) {
    EXPECT_EQ(Shown(), 0) << "hidden when created";
    HackLanguage::HackCode code(&language);
    // The first four symbols give "hl", "down", "std" and "off"; the fifth has no place.
    for (int s : {3, 1, 0, 2, 1}) code.AddCharacter(s);
    display->ShowCode(&code, true);
    EXPECT_EQ(Shown(), 4) << "a five-symbol code on four places";
    EXPECT_EQ(At(0).GetSpriteName(), "hl");
    EXPECT_EQ(At(1).GetSpriteName(), "down");
    EXPECT_EQ(At(3).GetSpriteName(), "off");
    // Green is enough to tell the tints apart: by default it is 0.4 when highlighted and 1 when
    // plain.
    EXPECT_EQ(At(0).GetColor().g, display->m_highlightColor.g);

    HackLanguage::HackCode shorter(&language);
    shorter.AddCharacter(2);
    display->ShowCode(&shorter, false);
    EXPECT_EQ(Shown(), 1) << "a shorter code hides the places left over";
    EXPECT_EQ(At(0).GetColor().g, display->m_defaultColor.g);
    display->ShowCode(nullptr, false);
    EXPECT_EQ(Shown(), 0);
}

// With four sprite names, 9 lies past the end and -1 before the start. The valid symbols around
// them keep their own positions: the final 1 is drawn on place 3 and does not move up to place 1.
TEST_F(HackCodeDisplayTest, ASymbolOutsideItsLanguageStaysBlank) {
    HackLanguage::HackCode code(&language);
    for (int s : {0, 9, -1, 1}) code.AddCharacter(s);
    display->ShowCode(&code, false);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(At(0).GetGameObject().GetActiveSelf());
    EXPECT_FALSE(At(1).GetGameObject().GetActiveSelf()) << "not the stale symbol the place held";
    EXPECT_FALSE(At(2).GetGameObject().GetActiveSelf());
    EXPECT_EQ(At(3).GetSpriteName(), "down");
}

}  // namespace
}  // namespace interface_test
