/*
 * Drives the analytics client from its public calls to what arrives at a destination: plug-in
 * order, batching, failures, the local record file and the choice of destination. The fixture
 * gives each test an empty data folder of its own and an in-memory recorder that Settings plugs in
 * as the destination. Tests of the default destination clear that field again, so that the client
 * has to pick one itself. Many clients live in an inner block because their destructor does the
 * last flush, and the checks after the block depend on it.
 */
#include "engine/platform/AnalyticsClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsFileRecorder.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerSettings.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsClient;
using engine::AnalyticsClientSettings;
using engine::AnalyticsEvent;
using nlohmann::json;

// Writes its mark into the context, after whatever the stages before it wrote.
class MarkingPlugin final : public engine::AnalyticsPlugin {
public:
    explicit MarkingPlugin(std::string mark) : m_mark(std::move(mark)) {}
    AnalyticsEvent Execute(AnalyticsEvent event) override {
        json& trail = event.GetContext()["trail"];
        // Indexing a missing key of a JSON object creates a null value, so the first plug-in to
        // run turns it into an array and later ones append to it.
        if (!trail.is_array()) trail = json::array();
        trail.push_back(m_mark);
        return event;
    }

private:
    std::string m_mark;
};

// Fails for a single event name, so one client can show that the events before and after a failure
// still get through.
class ThrowingPlugin final : public engine::AnalyticsPlugin {
public:
    AnalyticsEvent Execute(AnalyticsEvent event) override {
        if (event.GetName() == "bad") throw std::runtime_error("plug-in failed");
        return event;
    }
};

class ThrowingDestination final : public engine::AnalyticsDestination {
public:
    void Send(const std::vector<AnalyticsEvent>&) override { throw std::runtime_error("destination failed"); }
};

class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Application::GetPersistentDataPath();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("veltranix-analytics-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::PlayerSettings::Unload();
        // The default destination is static and outlives a client, so it is cleared both before
        // and after each test; otherwise one test's recorder could receive another's events.
        AnalyticsClient::SetDefaultDestination(nullptr);
    }
    void TearDown() override {
        AnalyticsClient::SetDefaultDestination(nullptr);
        engine::PlayerSettings::Unload();
        engine::Application::SetPersistentDataPath(previous);
        fs::remove_all(dir);
    }

    // With the default count of 1 every call delivers before it returns, so tests can check the
    // recorder straight away. The handler captures the fixture, so a client must not outlive it;
    // here clients are locals of the tests.
    AnalyticsClientSettings Settings(int flushAt = 1) {
        AnalyticsClientSettings s;
        s.writeKey = "wk-secret-0001";
        s.flushAt = flushAt;
        s.destination = recorder;
        s.exceptionHandler = [this](const std::exception& e) { exceptions.push_back(e.what()); };
        return s;
    }

    static std::vector<json> ReadLines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<json> lines;
        // A line that is not complete JSON makes parse throw, which fails the test, so this also
        // checks that each line stands on its own.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    fs::path previous;
    fs::path dir;
    // Shared with the clients, so its events can still be read after a client is destroyed.
    std::shared_ptr<engine::AnalyticsRecorder> recorder = std::make_shared<engine::AnalyticsRecorder>();
    std::vector<std::string> exceptions;
};

TEST_F(AnalyticsClientTest, EveryKindOfCallRunsThroughThePlugInsInOrder) {
    AnalyticsClient client(Settings());
    client.AddPlugin(std::make_shared<MarkingPlugin>("first"));
    client.AddPlugin(std::make_shared<MarkingPlugin>("second"));

    client.Track("Application Opened", json{{"fromBackground", false}});
    client.Identify("user-1", json{{"plan", "free"}});
    client.Screen("Credits", json::object(), "");
    client.Group("crew-7", json());

    const auto& events = recorder->GetEvents();
    // An ASSERT, because the loop and the checks below index into events and types.
    ASSERT_EQ(events.size(), 4u);
    const AnalyticsEvent::Type types[] = {AnalyticsEvent::Type::Track, AnalyticsEvent::Type::Identify,
                                          AnalyticsEvent::Type::Screen, AnalyticsEvent::Type::Group};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].GetType(), types[i]);
        EXPECT_EQ(events[i].GetContext()["trail"], (json{"first", "second"}));
    }
    EXPECT_EQ(events[0].GetProperties(), (json{{"fromBackground", false}}));
    EXPECT_EQ(events[3].GetProperties(), json::object()) << "null traits count as none";
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"Application Opened", "user-1", "Credits", "crew-7"}));
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(AnalyticsClientTest, EventsWaitUntilTheFlushCountAndTheRestGoWhenTheClientGoes) {
    {
        AnalyticsClient client(Settings(3));
        client.Track("a", json::object());
        client.Track("b", json::object());
        EXPECT_TRUE(recorder->GetEvents().empty());
        EXPECT_EQ(client.GetQueuedCount(), 2u);
        // The third event brings the queue to the count of 3, so all three leave as one batch and
        // "d" starts a new queue.
        client.Track("c", json::object());
        EXPECT_EQ(recorder->GetBatchCount(), 1);
        EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"a", "b", "c"}));
        // Still waiting when the block ends; only the client's destructor sends it.
        client.Track("d", json::object());
        EXPECT_EQ(recorder->GetEvents().size(), 3u);
    }
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"a", "b", "c", "d"}));

    AnalyticsClientSettings zero = Settings(0);
    AnalyticsClient client(zero);
    client.Track("e", json::object());
    EXPECT_EQ(recorder->GetEvents().size(), 5u) << "a flush count below 1 sends every event";
}

TEST_F(AnalyticsClientTest, FailuresGoToTheExceptionHandlerAndDropOnlyWhatTheyHit) {
    AnalyticsClient client(Settings());
    client.AddPlugin(std::make_shared<ThrowingPlugin>());
    client.Track("good", json::object());
    client.Track("bad", json::object());
    // Comes after the failure to show that the plug-in's exception cost one event and left the
    // client working.
    client.Track("good again", json::object());
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"good", "good again"}));
    EXPECT_EQ(exceptions, (std::vector<std::string>{"plug-in failed"}));

    AnalyticsClientSettings failing = Settings();
    failing.destination = std::make_shared<ThrowingDestination>();
    // Without a handler the client reports through the log, which the capture below must already
    // be watching when Track sends.
    failing.exceptionHandler = nullptr;
    engine::LogCapture log;
    AnalyticsClient broken(failing);
    broken.Track("lost", json::object());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "destination failed")) << "without a handler: the log";
}

TEST_F(AnalyticsClientTest, TheDefaultDestinationRecordsOneLinePerEventInTheDataFolderWithoutTheWriteKey) {
    // Begins before any client exists, so the search for the key at the end covers messages from
    // construction as well as from sending.
    engine::LogCapture log;
    {
        AnalyticsClientSettings settings = Settings();
        settings.destination = nullptr;
        AnalyticsClient client(settings);
        EXPECT_TRUE(client.HasWriteKey());
        client.AddPlugin(std::make_shared<MarkingPlugin>("ctx"));
        // The bytes C3 A9 are one UTF-8 character; they must come back unchanged after being
        // written and parsed.
        client.Track("Application Opened", json{{"fromBackground", false}, {"name", "caf\xC3\xA9"}});
        client.Screen("Credits", json{{"pageOrScreenName", "credits"}}, "");
    }
    {
        AnalyticsClient again(Settings(1));  // its own destination: nothing more in the file
        again.Track("elsewhere", json::object());
    }
    const fs::path file = dir / "analytics.jsonl";
    const std::vector<json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole object also catches an extra key. In this brace syntax a list of pairs
    // that start with a string becomes an object, while {"ctx"} becomes an array of one.
    EXPECT_EQ(lines[0], (json{{"type", "track"},
                              {"event", "Application Opened"},
                              {"properties", {{"fromBackground", false}, {"name", "caf\xC3\xA9"}}},
                              {"context", {{"trail", {"ctx"}}}}}));
    EXPECT_EQ(lines[1]["type"], "screen");
    EXPECT_EQ(lines[1]["name"], "Credits");
    EXPECT_EQ(lines[1]["category"], "");

    std::ifstream in(file);
    std::stringstream text;
    // Searches the raw text rather than parsed fields, so the key would be found wherever in the
    // file it stood.
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("wk-secret-0001"), std::string::npos) << "the write key is never recorded";
    for (const auto& line : log.GetLines()) EXPECT_EQ(line.message.find("wk-secret-0001"), std::string::npos);

    {
        AnalyticsClientSettings settings = Settings();
        settings.destination = nullptr;
        AnalyticsClient appending(settings);
        // A new client on the same file must add to the two lines already there, giving three.
        appending.Track("third", json::object());
    }
    EXPECT_EQ(ReadLines(file).size(), 3u) << "later runs append";
}

TEST_F(AnalyticsClientTest, ANamedServiceIsNotContactedAndEventsAreStillRecordedLocally) {
    // Set before the client is made, because the setting is read in the constructor and the
    // warning is given there.
    engine::PlayerSettings::SetString(AnalyticsClient::kServiceAddressSetting, "https://analytics.example.invalid");
    engine::LogCapture log;
    AnalyticsClient client(Settings());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not supported in this build"));
    client.Track("Application Opened", json::object());
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"Application Opened"}));

    engine::PlayerSettings::DeleteKey(AnalyticsClient::kServiceAddressSetting);
    // The capture still holds the first client's warning, which would make the check below fail.
    log.Clear();
    AnalyticsClient quiet(Settings());
    EXPECT_FALSE(log.Contains("not supported"));
}

TEST_F(AnalyticsClientTest, TheDefaultDestinationCanBeReplaced) {
    // Must come before the client is made, since the constructor settles the destination.
    AnalyticsClient::SetDefaultDestination(recorder);
    AnalyticsClientSettings settings = Settings();
    settings.destination = nullptr;
    AnalyticsClient client(settings);
    client.Track("recorded", json::object());
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"recorded"}));
    // With a default in place no file recorder is created, so the file never appears.
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

}  // namespace
