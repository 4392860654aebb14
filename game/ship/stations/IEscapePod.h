// What the crew's evacuation asks of an escape pod (a station of type EscapePod): its launch
// state, starting and calling off its count-down. The pod station answers; the crew names only
// this, not the pod's launch, hatch and retrieval machinery.
#pragma once

#include <cstdint>

class IEscapePod {
public:
    enum class State : int32_t { Normal = 0, PreppingLaunch = 1, Launching = 2, Launched = 3, Retrieved = 4 };
    virtual ~IEscapePod() = default;
    virtual State GetState() const = 0;
    // Only from Normal: the launch count-down starts.
    virtual void EjectPod() = 0;
    // Only while the count-down runs: back to Normal.
    virtual void CancelEjection() = 0;
};
