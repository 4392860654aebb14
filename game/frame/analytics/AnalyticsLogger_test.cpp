/*
 * Plays whole runs of the game against the logger and checks three results: the events that reach
 * the recorder, the stored settings and the log. StartRun builds a run, Step moves it on by
 * frames, and SendApplicationPause and SendApplicationQuit stand in for the platform's calls. The
 * first Step starts the components and the second lets the delayed events go, so Step(2) is the
 * shortest way past start-up. Names and Properties count from the recorder's last Clear, which is
 * why many tests clear it once start-up is over. Stored settings pass from one run to the next
 * within a test, so a kill or quit in one run shows its effect in the following one.
 */
#include "game/frame/analytics/AnalyticsLogger.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/frame/analytics/AnalyticsTestWorld.h"

namespace {

using nlohmann::json;
using NameList = std::vector<std::string>;

class AnalyticsLoggerTest : public AnalyticsTestWorld {};

TEST_F(AnalyticsLoggerTest, TheFirstStartSendsOpenedAndInstalledOneFrameLaterAndStoresTheVersion) {
    StartRun();
    Step();
    EXPECT_TRUE(Names().empty()) << "nothing in the start-up frame";
    EXPECT_EQ(StoredValue(AnalyticsLogger::APP_VERSION_INSTALLED_KEY), "1.0");

    // The clock moves on one second between the start-up frame, where the properties are built,
    // and the frame that sends them. A timestamp of 17:04:10 instead of 17:04:09 therefore proves
    // that it is added on sending.
    SetTime(2024, 3, 5, 17, 4, 10);
    Step();
    ASSERT_EQ(Names(), (NameList{"Application Opened", "Application Installed"}));
    EXPECT_EQ(Properties(0), (json{{"gameName", "Veltranix"},
                                   {"version", "1.0"},
                                   {"fromBackground", false},
                                   {"timestamp", "2024-03-05T17:04:10Z"}}))
        << "the time the event reached the client";
    EXPECT_EQ(Properties(1),
              (json{{"gameName", "Veltranix"}, {"version", "1.0"}, {"timestamp", "2024-03-05T17:04:10Z"}}));
    // Further frames must not send the delayed events a second time.
    Step(5);
    EXPECT_EQ(Names().size(), 2u);

    engine::PlayerSettings::Unload();
    EXPECT_EQ(StoredValue(AnalyticsLogger::APP_VERSION_INSTALLED_KEY), "1.0") << "saved, not only set";
    EXPECT_FALSE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY));
}

TEST_F(AnalyticsLoggerTest, ALaterStartSendsNoInstallEventAlsoAfterAnUpdate) {
    // "1.0" is the running version and "0.9" an older one, as after an update. Neither counts as
    // an install, but the older one is replaced by "1.0".
    for (const char* installed : {"1.0", "0.9"}) {
        SCOPED_TRACE(installed);
        StartRun();
        // Nothing has started yet, so the value is in place when the first Step makes the logger
        // look for it.
        engine::PlayerSettings::SetString(AnalyticsLogger::APP_VERSION_INSTALLED_KEY, installed);
        engine::PlayerSettings::Save();
        recorder->Clear();
        Step(3);
        EXPECT_EQ(Names(), (NameList{"Application Opened"}));
        EXPECT_EQ(StoredValue(AnalyticsLogger::APP_VERSION_INSTALLED_KEY), "1.0");
    }
}

TEST_F(AnalyticsLoggerTest, PauseThenQuitSendsBackgroundedThenClosedAndNothingAtTheNextStart) {
    StartRun();
    Step(2);
    recorder->Clear();

    SetTime(2024, 3, 5, 18, 0, 0);
    runtime->SendApplicationPause(true);
    // No Step lies between the pause and this check: the event has to go within the pause call,
    // since a paused game may get no further frame.
    ASSERT_EQ(Names(), (NameList{"Application Backgrounded"}));
    EXPECT_EQ(Properties(0),
              (json{{"gameName", "Veltranix"}, {"version", "1.0"}, {"timestamp", "2024-03-05T18:00:00Z"}}));
    EXPECT_EQ(StoredValue(AnalyticsLogger::DIRTY_EXIT_TIME_KEY), "2024-03-05T18:00:00Z");

    SetTime(2024, 3, 5, 18, 30, 5);
    runtime->SendApplicationQuit();
    // The quit can be announced more than once in a run; only the first may send a close.
    runtime->SendApplicationQuit();
    ASSERT_EQ(Names(), (NameList{"Application Backgrounded", "Application Closed"})) << "one close per run";
    EXPECT_EQ(Properties(1)["timestampOverride"], "2024-03-05T18:30:05Z");
    // Dropping the loaded settings makes the next check read the file, so the removal of the
    // pause's mark must have been saved too.
    engine::PlayerSettings::Unload();
    EXPECT_FALSE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY));

    recorder->Clear();
    StartRun();
    Step(3);
    EXPECT_EQ(Names(), (NameList{"Application Opened"}));
}

TEST_F(AnalyticsLoggerTest, APauseAfterTheQuitLeavesNoDirtyExitBehind) {
    // Application::Quit announces the quit mid-frame; the window may lose the focus in the same
    // frame, and the frame loop announces the quit once more as it ends.
    StartRun();
    Step(2);
    // Uses up the first resume, which is only noted, so that the run is in its ordinary state
    // before the quit.
    runtime->SendApplicationPause(false);
    recorder->Clear();

    runtime->SendApplicationQuit();
    // This pause must neither send "Application Backgrounded" nor store a time. A stored time
    // would make the next start report a second close for a run already closed.
    runtime->SendApplicationPause(true);
    runtime->SendApplicationQuit();
    EXPECT_EQ(Names(), (NameList{"Application Closed"}));
    engine::PlayerSettings::Unload();
    EXPECT_FALSE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY));

    recorder->Clear();
    StartRun();
    Step(3);
    EXPECT_EQ(Names(), (NameList{"Application Opened"})) << "the run was closed once, cleanly";
}

TEST_F(AnalyticsLoggerTest, AKillInTheBackgroundIsReportedAtTheNextStartWithThePauseTime) {
    StartRun();
    Step(2);
    SetTime(2024, 3, 5, 19, 15, 42);
    runtime->SendApplicationPause(true);
    // Drops the events of the run about to be killed, so that all later ones belong to its end or
    // to the next run.
    recorder->Clear();

    // The next start is on the following morning, which keeps the two times apart:
    // timestampOverride is the stored pause, 19:15:42 on 5 March, and timestamp is the sending,
    // 08:00:00 on 6 March.
    SetTime(2024, 3, 6, 8, 0, 0);
    engine::LogCapture log;
    StartRun();  // the previous runtime goes without a quit
    EXPECT_TRUE(Names().empty()) << "the killed run reports nothing itself";
    Step();
    ASSERT_EQ(Names(), (NameList{"Application Closed"})) << "at once, in the start-up frame";
    EXPECT_EQ(Properties(0)["timestampOverride"], "2024-03-05T19:15:42Z");
    EXPECT_EQ(Properties(0)["timestamp"], "2024-03-06T08:00:00Z");
    EXPECT_TRUE(
        log.Contains("APP FORCE-CLOSED CHECK - YES! Was force closed at 2024-03-05T19:15:42Z; sending analytics"));
    EXPECT_FALSE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY));

    // The close was sent at once and "Application Opened" waits a frame, so the old run's end
    // comes before the new run's beginning.
    Step();
    EXPECT_EQ(Names(), (NameList{"Application Closed", "Application Opened"}));

    recorder->Clear();
    log.Clear();
    // The run before this one was never paused and its start removed the stored time, so there is
    // nothing left to report even though it also ends without a quit.
    StartRun();
    Step(2);
    EXPECT_EQ(Names(), (NameList{"Application Opened"})) << "reported once";
    EXPECT_TRUE(log.Contains("[CheckIfAppForceClosed] Was clean exit; nothing to track"));
}

TEST_F(AnalyticsLoggerTest, TheResumeAfterStartUpIsOnlyNotedAndLaterResumesAreReturns) {
    StartRun();
    Step(2);
    recorder->Clear();

    // A resume with no pause before it, as start-up brings; it sets the flag and sends nothing,
    // because start-up has already sent "Application Opened".
    runtime->SendApplicationPause(false);
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(AnalyticsLogger::Instance()->IsFirstResumeIgnored());

    runtime->SendApplicationPause(true);
    EXPECT_TRUE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY));
    SetTime(2024, 3, 5, 17, 10, 0);
    runtime->SendApplicationPause(false);
    ASSERT_EQ(Names(), (NameList{"Application Backgrounded", "Application Opened"}));
    EXPECT_EQ(Properties(1)["fromBackground"], true);
    EXPECT_EQ(Properties(1)["timestamp"], "2024-03-05T17:10:00Z");
    engine::PlayerSettings::Unload();
    EXPECT_FALSE(Stored(AnalyticsLogger::DIRTY_EXIT_TIME_KEY)) << "a return is not a dirty exit";

    // A second round trip adds one event for the pause and one for the return: 2 + 2 = 4.
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(AnalyticsLoggerTest, DebuggingIsNeitherLoggedNorSent) {
    StartRun();
    Step(2);
    recorder->Clear();
    engine::LogCapture log;
    const json extra = {{"note", "x"}};
    // Tries all three ways in: at once, delayed, and straight to the client past the logger. The
    // extra property would show up in the log if the properties were built.
    AnalyticsLogger::Instance()->Track(Actions::Debugging, &extra);
    AnalyticsLogger::Instance()->TrackDelayed(Actions::Debugging);
    AnalyticsEventClient::Instance()->Track(Actions::Debugging);
    // Gives a delayed event the frame it would need to go out.
    Step(2);
    EXPECT_TRUE(log.GetLines().empty());
    EXPECT_TRUE(Names().empty());
}

TEST_F(AnalyticsLoggerTest, ExtraPropertiesWinOverTheCommonOnesAndTheOverwriteIsLogged) {
    StartRun();
    Step(2);
    recorder->Clear();
    engine::LogCapture log;
    // "version" collides with the common property and "pageOrScreenName" does not, so only the
    // first may log an overwrite.
    const json extra = {{"version", "9.9"}, {"pageOrScreenName", "credits"}};
    AnalyticsLogger::Instance()->Track(Actions::GameCompleted, &extra);

    ASSERT_EQ(Names(), (NameList{"Game Completed"}));
    EXPECT_EQ(Properties(0), (json{{"gameName", "Veltranix"},
                                   {"version", "9.9"},
                                   {"pageOrScreenName", "credits"},
                                   {"timestamp", "2024-03-05T17:04:09Z"}}));
    const std::vector<std::string> messages = log.Messages();
    // The Track line, the overwrite and the two added properties make at least four. More are
    // allowed, and the assertion also guards the access to messages[0].
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], "AnalyticsLogger - Track: Game Completed");
    EXPECT_TRUE(log.Contains("Attempting to overwrite existing key-value: version | value = 1.0"));
    EXPECT_TRUE(log.Contains("Adding property to analytics: key = version | value = 9.9"));
    EXPECT_TRUE(log.Contains("Adding property to analytics: key = pageOrScreenName | value = credits"));
    EXPECT_FALSE(log.Contains("Attempting to overwrite existing key-value: pageOrScreenName"));
}

TEST_F(AnalyticsLoggerTest, WithAnalyticsDisabledEveryTrackOnlyLogs) {
    // Capturing begins before the run, so the start-up events' lines are caught as well.
    engine::LogCapture log;
    StartRun(false);
    Step(3);
    runtime->SendApplicationPause(true);
    runtime->SendApplicationQuit();
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(AnalyticsEventClient::Instance()->HasPlatformClient());
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Analytics disabled; Track only attempted: Application Opened"));
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Analytics disabled; Track only attempted: Application Installed"));
    EXPECT_TRUE(
        log.Contains("AnalyticsEventClient - Analytics disabled; Track only attempted: Application Backgrounded"));
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Analytics disabled; Track only attempted: Application Closed"));
    EXPECT_TRUE(AnalyticsEventClient::GlobalContextData().empty());
    EXPECT_EQ(StoredValue(AnalyticsLogger::APP_VERSION_INSTALLED_KEY), "1.0") << "the lifecycle still runs";
}

TEST_F(AnalyticsLoggerTest, BothSingletonsOutliveSceneChangesAndASecondCopyDestroysItself) {
    StartRun();
    Step(2);
    recorder->Clear();
    AnalyticsLogger* logger = AnalyticsLogger::Instance();
    AnalyticsEventClient* client = AnalyticsEventClient::Instance();

    runtime->UnloadScene(scene);
    engine::Scene* menu = runtime->CreateScene("MainMenu");
    engine::GameObject* copy = MakeAnalyticsObject(menu);
    // A raw pointer cannot tell that its object was destroyed; the handle turns false when it is.
    engine::Handle<engine::GameObject> copyHandle(copy);
    Step(3);
    EXPECT_FALSE(copyHandle) << "the copy's object is gone";
    EXPECT_EQ(AnalyticsLogger::Instance(), logger);
    EXPECT_EQ(AnalyticsEventClient::Instance(), client);
    EXPECT_TRUE(client->HasPlatformClient());
    EXPECT_TRUE(Names().empty()) << "the copy never started";

    // Had the copy stayed subscribed, the pause would be recorded twice.
    runtime->SendApplicationPause(true);
    EXPECT_EQ(Names(), (NameList{"Application Backgrounded"})) << "one logger answers";
}

TEST_F(AnalyticsLoggerTest, IdentifyLogsTheIdAndSendsTheCommonProperties) {
    StartRun();
    Step(2);
    recorder->Clear();
    engine::LogCapture log;
    AnalyticsLogger::Instance()->Identify("player-1");
    ASSERT_EQ(recorder->GetEvents().size(), 1u);
    EXPECT_EQ(Event(0).GetType(), engine::AnalyticsEvent::Type::Identify);
    // For an identify event the id travels as the event's name.
    EXPECT_EQ(Event(0).GetName(), "player-1");
    EXPECT_EQ(Properties(0)["gameName"], "Veltranix");
    EXPECT_TRUE(log.Contains("AnalyticsLogger - Identify: player-1"));
}

}  // namespace
