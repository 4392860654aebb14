/*
 * Runs the content check on a small tree in the temporary folder, and the event table's record
 * checks and curve evaluation in memory. The content test builds its tree step by step, so its
 * expectations depend on the order of the writes: names without a table, then with one, then a bad
 * sound file replaced by a real one.
 */
#include "engine/audio/AudioContentCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/AudioEventTable.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

class AudioContentCheckTest : public ::testing::Test {
protected:
    AudioContentCheckTest() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("audio-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "audio");
        std::filesystem::create_directories(root / "templates");
    }
    ~AudioContentCheckTest() override {
        // Passing an error code makes a failed removal return quietly; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a check reads it. The parent folder must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root;
};

TEST_F(AudioContentCheckTest, ListsEventsContentNamesThatTheSoundDesignDoesNotMap) {
    // Four names count: the two alarms and the two array entries. "NOT_AN_EVENT_NAME" has the
    // right form but its key holds no audio word; "lower_case" has a fitting key but the wrong
    // form.
    Write("templates/Thing.json", R"({ "root": { "name": "Thing", "components": [ { "type": "X", "fields": {
        "m_alarmStart": "ALARM_ON", "m_alarmStop": "ALARM_OFF", "m_jabberVoices": ["VOICE_A", "VOICE_B"],
        "m_audioVoice": { "object": "" }, "m_systemNameKey": "NOT_AN_EVENT_NAME", "m_openEvent": "lower_case" } } ] } })");
    EXPECT_EQ(AudioContentCheck::FindUnmapped(root).size(), 4u) << "without a sound design, none is mapped";
    Write("audio/AudioEvents.json", R"({ "type": "AudioEventTable", "fields": { "m_events": [
        { "m_name": "ALARM_ON", "m_kind": "Loop", "m_sounds": ["audio/A.wav"] },
        { "m_name": "ALARM_OFF", "m_kind": "Stop", "m_stops": ["ALARM_ON"] },
        { "m_name": "VOICE_A", "m_sounds": ["audio/Missing.wav"] } ] } })");
    // A record's m_name is enough to map an event, so VOICE_A counts as mapped although its sound
    // file is missing.
    const std::vector<AudioContentCheck::NamedEvent> unmapped = AudioContentCheck::FindUnmapped(root);
    ASSERT_EQ(unmapped.size(), 1u);
    EXPECT_EQ(unmapped[0].name, "VOICE_B");
    EXPECT_EQ(unmapped[0].file, "templates/Thing.json");

    // The sound design's own files: a missing one and one that is no WAV file are problems.
    Write("audio/A.wav", "not a wav");
    // Problems follow the order of the table, so A.wav comes before Missing.wav.
    const std::vector<std::string> problems = AudioContentCheck::CheckTable(root);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("A.wav is not a WAV file"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Missing.wav"), std::string::npos) << problems[1];
    WavData wav;
    wav.sampleRate = 22050;
    wav.channels = 1;
    wav.samples.assign(100, 0);
    ASSERT_TRUE(WavFile::Write(root / "audio/A.wav", wav));
    EXPECT_EQ(AudioContentCheck::CheckTable(root).size(), 1u);
}

TEST(AudioEventTableTest, RecordsThatCannotPlayAreProblems) {
    struct Case {
        const char* what;
        void (*change)(AudioEventRecord&);
        const char* problem;  // nullptr: none
    };
    const Case cases[] = {
        {"a playable one-shot", [](AudioEventRecord&) {}, nullptr},
        {"an unknown bus", [](AudioEventRecord& e) { e.m_bus = "Loud"; }, "unknown bus"},
        {"no sound", [](AudioEventRecord& e) { e.m_sounds.clear(); }, "has no sound"},
        {"a stop of nothing", [](AudioEventRecord& e) { e.m_kind = AudioEventKind::Stop; }, "stops nothing"},
        {"no pitch", [](AudioEventRecord& e) { e.m_pitch = 0.0f; }, "out of range"},
        {"distances the wrong way round",
         [](AudioEventRecord& e) {
             e.m_positional = true;
             e.m_maxDistance = 1.0f;
         },
         "maximum distance"},
        {"a falling curve",
         [](AudioEventRecord& e) {
             // The curve's points run from 1 down to 0 on the input axis, which breaks the
             // ascending order the table asks for.
             e.m_parameters = {{"P", AudioParameterTarget::Level, {{1, 0}, {0, 1}}}};
         },
         "ascending curve"},
    };
    for (const Case& c : cases) {
        AudioEventTable table;
        AudioEventRecord record;
        record.m_name = "E";
        record.m_sounds = {"nowhere.wav"};
        // The change comes after the defaults because it edits a record that is otherwise
        // playable, so each case tests one fault.
        c.change(record);
        table.GetMutableEvents().push_back(record);
        std::vector<std::string> problems = table.Check("/nonexistent");
        // The missing sound file is a problem of its own; the record's problem comes first.
        if (!c.problem) {
            EXPECT_EQ(problems.size(), 1u) << c.what;
        } else {
            ASSERT_FALSE(problems.empty()) << c.what;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
        }
    }
    // Between the points (0, 1) and (1, 2), an input of 0.25 gives 1 + 0.25 * (2 - 1) = 1.25.
    // Inputs outside the curve hold the value of the nearest end.
    AudioParameterMapping curve{"P", AudioParameterTarget::Pitch, {{0, 1}, {1, 2}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 2.0f);
}

}  // namespace
}  // namespace engine
