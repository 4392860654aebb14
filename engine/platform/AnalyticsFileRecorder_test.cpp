/*
 * Checks the recorder by reading back the file it writes. Each test gets its own folder path,
 * sends small batches of named events and compares the resulting lines with what was sent. The two
 * tests cover appending after a cut-off line and a target that cannot be opened.
 */
#include "engine/platform/AnalyticsFileRecorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsEvent;
using nlohmann::json;

class AnalyticsFileRecorderTest : public ::testing::Test {
protected:
    // The process id and the test name keep runs side by side out of each other's folders. The
    // folder is removed but not created, so the first Send has to make it.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("veltranix-recorder-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Splits the file at newlines. A last line without one is still returned, so a cut-off record
    // counts as a line.
    std::vector<std::string> Lines() const {
        std::ifstream in(dir / "analytics.jsonl", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::vector<AnalyticsEvent> Batch(std::initializer_list<const char*> names) {
        std::vector<AnalyticsEvent> batch;
        for (const char* name : names) batch.emplace_back(AnalyticsEvent::Type::Track, name, json::object());
        return batch;
    }

    fs::path dir;
};

TEST_F(AnalyticsFileRecorderTest, BatchesAppendWholeLinesAndAnUnfinishedLastLineIsEndedFirst) {
    engine::AnalyticsFileRecorder recorder(dir / "analytics.jsonl");
    recorder.Send(Batch({"Application Opened", "Application Backgrounded"}));
    ASSERT_EQ(Lines().size(), 2u) << "the missing folder is made";

    // What a run killed in the middle of a write leaves behind.
    std::ofstream(dir / "analytics.jsonl", std::ios::binary | std::ios::app) << "{\"type\":\"track\",\"ev";
    // The file now ends without a newline. Were the next event written straight after it, both
    // records would share one unreadable line.
    recorder.Send(Batch({"Application Closed", "Application Opened"}));
    // An empty batch must add nothing: two lines, the broken one and two more make the five
    // expected below.
    recorder.Send({});

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(json::parse(lines[0])["event"], "Application Opened");
    EXPECT_EQ(json::parse(lines[1])["event"], "Application Backgrounded");
    EXPECT_EQ(lines[2], "{\"type\":\"track\",\"ev") << "the broken line stays as it was, alone";
    EXPECT_EQ(json::parse(lines[3])["event"], "Application Closed");
    EXPECT_EQ(json::parse(lines[4])["event"], "Application Opened");
}

TEST_F(AnalyticsFileRecorderTest, AFileThatCannotBeOpenedThrows) {
    // A folder standing at the file's own path makes opening it for writing fail.
    fs::create_directories(dir / "analytics.jsonl");
    engine::AnalyticsFileRecorder recorder(dir / "analytics.jsonl");
    EXPECT_THROW(recorder.Send(Batch({"Application Opened"})), engine::FileIOError);
}

}  // namespace
