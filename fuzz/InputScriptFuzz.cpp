// The input-script parser on any text: a faulty script answers "line N: ..." and queues nothing;
// a good one feeds its events to the frame builder frame by frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputFrameBuilder.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    std::optional<std::string> error = script.Parse(text);
    if (error) {
        FUZZ_CHECK(error->rfind("line ", 0) == 0, "an error names its line");
        FUZZ_CHECK(script.IsFinished(), "a faulty script queues nothing");
        return 0;
    }
    // Bounded: a script may wait for any number of frames.
    engine::InputFrameBuilder builder;
    engine::InputSnapshot previous, next;
    for (int64_t frame = 1; frame <= 64 && !script.IsFinished(); ++frame) {
        script.Pump(builder);
        builder.Build(frame, previous, next);
        previous = next;
    }
    return 0;
}
