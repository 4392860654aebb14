/*
 * Steps a real runtime one frame per character of a focus string and compares the pause calls a
 * component received with the expected string.
 */
#include "app/FocusPauseReporter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"

namespace {

// Writes "R" for a resume and "P" for a pause.
class PauseRecorder final : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { calls += paused ? "P" : "R"; }
    std::string calls;
};

TEST(FocusPauseReporter, TheFocusBecomesPauseAndResumeAfterOneStartUpResume) {
    struct Case {
        const char* what;
        const char* focus;  // the focus after each frame: 1 has it, 0 does not
        const char* calls;
    };
    // In "0011" the first Update stores no focus and sends the one resume; when the focus comes,
    // m_paused is still false, so nothing more is sent.
    const Case cases[] = {
        {"focused throughout", "1111", "R"},
        {"lost and regained", "1100111", "RPR"},
        {"twice away", "1010", "RPRP"},
        {"started without the focus", "0011", "R"},
        {"started without, then had and lost it", "00110", "RP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime runtime;
        auto* recorder = runtime.CreateGameObject("Recorder")->AddComponent<PauseRecorder>();
        FocusPauseReporter reporter;
        for (const char* f = c.focus; *f; ++f) {
            runtime.Step(1.0 / 30);
            reporter.Update(runtime, *f == '1');
        }
        EXPECT_EQ(recorder->calls, c.calls);
        // The first Update sends a resume in each case, so the recording is not empty and back()
        // has a character to read.
        EXPECT_EQ(reporter.IsPaused(), recorder->calls.back() == 'P');
    }
}

}  // namespace
