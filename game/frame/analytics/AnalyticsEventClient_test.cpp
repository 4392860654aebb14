#include "game/frame/analytics/AnalyticsEventClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>

#include "engine/platform/AnalyticsFileRecorder.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Screen.h"
#include "game/frame/analytics/AnalyticsTestWorld.h"

namespace {

using nlohmann::json;
using NameList = std::vector<std::string>;

class AnalyticsEventClientTest : public AnalyticsTestWorld {
protected:
    AnalyticsEventClient& Client() { return *AnalyticsEventClient::Instance(); }
};

TEST(AnalyticsTime, TimesAreUtcInTheEventFormat) {
    using namespace std::chrono;
    struct Case {
        sys_time<milliseconds> when;
        const char* text;
    };
    const Case cases[] = {
        {sys_days{2024y / 3 / 5} + 17h + 4min + 9s, "2024-03-05T17:04:09Z"},
        {sys_days{2024y / 3 / 5} + 17h + 4min + 9s + 999ms, "2024-03-05T17:04:09Z"},
        {sys_days{1970y / 1 / 1}, "1970-01-01T00:00:00Z"},
        {sys_days{2024y / 2 / 29} + 23h + 59min + 59s, "2024-02-29T23:59:59Z"},
        {sys_days{2038y / 1 / 19} + 3h + 14min + 8s, "2038-01-19T03:14:08Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsTime::Format(c.when), c.text);
}

TEST_F(AnalyticsEventClientTest, TheTablesHoldTheWireNamesAndCanBeReplaced) {
    StartRun();
    const std::pair<Actions, const char*> actions[] = {{Actions::ApplicationOpened, "Application Opened"},
                                                       {Actions::ApplicationBackgrounded, "Application Backgrounded"},
                                                       {Actions::ApplicationClosed, "Application Closed"},
                                                       {Actions::ApplicationInstalled, "Application Installed"},
                                                       {Actions::GameCompleted, "Game Completed"},
                                                       {Actions::Debugging, "Debugging"}};
    for (auto [action, name] : actions) EXPECT_EQ(Client().ActionKeys().at(action), name);
    const std::pair<MetaDataKeyNames, const char*> keys[] = {{MetaDataKeyNames::GameName, "gameName"},
                                                             {MetaDataKeyNames::Version, "version"},
                                                             {MetaDataKeyNames::Timestamp, "timestamp"},
                                                             {MetaDataKeyNames::FromBackground, "fromBackground"},
                                                             {MetaDataKeyNames::TimestampOverride, "timestampOverride"},
                                                             {MetaDataKeyNames::PageOrScreen, "pageOrScreenName"}};
    for (auto [key, name] : keys) EXPECT_EQ(Client().MetaDataKeys().at(key), name);

    Step();
    Client().ActionKeys()[Actions::GameCompleted] = "Campaign Finished";
    Client().Track(Actions::GameCompleted);
    EXPECT_EQ(Names().back(), "Campaign Finished");
}

TEST_F(AnalyticsEventClientTest, GlobalMetaDataKeepsItsFirstValueAndNeverBeatsTheCallersOwn) {
    StartRun();
    Step();
    Client().SetGlobalMetaData(MetaDataKeyNames::PageOrScreen, "menu");
    Client().SetGlobalMetaData(MetaDataKeyNames::PageOrScreen, "credits");
    Client().SetGlobalMetaData(MetaDataKeyNames::Version, 7);
    Client().SetGlobalMetaData(MetaDataKeyNames::Version, 8);

    EXPECT_EQ(Client().ApplyGlobalMetaData(nullptr),
              (json{{"pageOrScreenName", "menu"}, {"version", 7}, {"timestamp", "2024-03-05T17:04:09Z"}}));
    const json traits = {{"version", "1.0"}, {"timestamp", "1999-01-01T00:00:00Z"}, {"extra", true}};
    EXPECT_EQ(
        Client().ApplyGlobalMetaData(&traits),
        (json{
            {"pageOrScreenName", "menu"}, {"version", "1.0"}, {"extra", true}, {"timestamp", "2024-03-05T17:04:09Z"}}))
        << "the timestamp is reserved for the client";
}

TEST_F(AnalyticsEventClientTest, EveryEventCarriesTheContextAndNoIdentifierReachesTheLog) {
    engine::PlayerSettings::SetString(AnalyticsEventClientConfig::kWriteKeySetting, "wk-live-31415926");
    engine::PlayerSettings::Save();
    engine::LogCapture log;
    StartRun();
    Step(2);
    ASSERT_FALSE(Names().empty());
    ASSERT_NE(Client().GetPlatformClient(), nullptr);
    EXPECT_TRUE(Client().GetPlatformClient()->HasWriteKey()) << "the key comes from the stored setting";

    const json& context = Event(0).GetContext();
    EXPECT_EQ(context["app"], (json{{"name", "Veltranix"}, {"namespace", "net.veltranix.game"}, {"version", "1.0"}}));
    EXPECT_EQ(context["device"]["id"], kDeviceId);
    EXPECT_EQ(context["device"]["model"], kDeviceModel);
    EXPECT_EQ(context["device"]["name"], kDeviceName);
    EXPECT_EQ(context["device"]["type"], engine::DeviceInfo::GetDeviceType());
    EXPECT_EQ(context["screen"], (json{{"width", engine::Screen::GetWidth()},
                                       {"height", engine::Screen::GetHeight()},
                                       {"density", engine::Screen::GetDpi()}}));
    EXPECT_EQ(context["locale"], "en-GB");
    EXPECT_EQ(context["timezone"], engine::DeviceInfo::GetTimeZoneStandardName());
    EXPECT_EQ(AnalyticsEventClient::GlobalContextData().size(), 3u);

    EXPECT_TRUE(log.Contains("device: {id, model, name, type}"));
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Track fired: Application Opened"));
    for (const auto& line : log.GetLines())
        for (const char* secret : {kDeviceId, kDeviceModel, kDeviceName, "wk-live-31415926"})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(AnalyticsEventClientTest, TheLocalRecordHoldsTheEventsButNeverTheWriteKey) {
    engine::PlayerSettings::SetString(AnalyticsEventClientConfig::kWriteKeySetting, "wk-live-27182818");
    engine::PlayerSettings::Save();
    engine::AnalyticsClient::SetDefaultDestination(nullptr);  // the file in the data folder
    StartRun();
    Step(2);
    runtime->SendApplicationQuit();
    runtime.reset();

    const std::string text = engine::FileIO::ReadAllText(dataDir / "analytics.jsonl");
    EXPECT_EQ(text.find("wk-live-27182818"), std::string::npos);
    std::vector<std::string> events;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        events.push_back(json::parse(text.substr(start, end - start))["event"]);
    EXPECT_EQ(events, (NameList{"Application Opened", "Application Installed", "Application Closed"}));
}

TEST_F(AnalyticsEventClientTest, ScreenAndGroupCallsAndTheirDisabledForms) {
    StartRun();
    Step();
    const json credits = {{"pageOrScreenName", "credits"}};
    Client().Screen(Actions::GameCompleted, &credits);
    Client().Group("crew-7");
    ASSERT_EQ(recorder->GetEvents().size(), 2u);
    EXPECT_EQ(Event(0).GetType(), engine::AnalyticsEvent::Type::Screen);
    EXPECT_EQ(Event(0).GetName(), "Game Completed");
    EXPECT_EQ(Event(0).GetCategory(), "");
    EXPECT_EQ(Properties(0)["pageOrScreenName"], "credits");
    EXPECT_EQ(Event(1).GetType(), engine::AnalyticsEvent::Type::Group);

    recorder->Clear();
    StartRun(false);
    Step();
    engine::LogCapture log;
    Client().Group("crew-7");
    EXPECT_TRUE(log.GetLines().empty()) << "a group call without a client does nothing at all";
    Client().Screen(Actions::GameCompleted);
    Client().Identify("player-1");
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Analytics disabled; Screen only attempted: Game Completed"));
    EXPECT_TRUE(log.Contains("AnalyticsEventClient - Analytics disabled; Identify only attempted: player-1"));
    EXPECT_TRUE(Names().empty());
}

// Runs its action in the Update of the next frame, once.
class RunInUpdate final : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

TEST_F(AnalyticsEventClientTest, ADelayedCallWaitsAFrameAndIsDroppedIfTheClientIsGone) {
    StartRun();
    Step(2);
    recorder->Clear();
    auto* caller = runtime->CreateGameObject("Caller")->AddComponent<RunInUpdate>();
    caller->action = [&] {
        caller->StartRoutine(Client().TrackDelayed(Actions::GameCompleted));
        caller->StartRoutine(Client().IdentifyDelayed("player-1"));
    };
    Step();
    EXPECT_TRUE(Names().empty());
    Step();
    EXPECT_EQ(Names(), (NameList{"Game Completed", "player-1"}));

    recorder->Clear();
    caller->action = [&] {
        caller->StartRoutine(Client().TrackDelayed(Actions::GameCompleted));
        runtime->Destroy(&Client());
    };
    Step(3);
    EXPECT_EQ(AnalyticsEventClient::Instance(), nullptr);
    EXPECT_TRUE(Names().empty());
}

TEST_F(AnalyticsEventClientTest, WithoutAConfigurationTheClientStillRecordsWithTheDefaults) {
    runtime = std::make_unique<engine::Runtime>();
    engine::GameObject* object = runtime->CreateGameObject("Analytics");
    object->AddComponent<DemoHelpers>();
    auto* client = object->AddComponent<AnalyticsEventClient>();
    client->SetAnalyticsEnabled(true);
    engine::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No configuration is set"));
    client->Track(Actions::GameCompleted);
    EXPECT_EQ(Names(), (NameList{"Game Completed"}));
}

}  // namespace
