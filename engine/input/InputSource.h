// Where a frame's raw input comes from: the scripted feeder in tests and headless runs, a windowing
// library's event queue when windowed. Pumped once per frame, just before the snapshot is built.
#pragma once

namespace engine {

class InputFrameBuilder;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Reports to the builder everything that happened since the previous call.
    virtual void Pump(InputFrameBuilder& builder) = 0;
};

}  // namespace engine
