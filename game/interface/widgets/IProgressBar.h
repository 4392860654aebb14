// The progress display that health, oxygen, radiation, hacking and charge readouts drive with a
// fraction: 0 empty, 1 full. What a value outside 0..1 shows is up to each bar.
#pragma once

#include "engine/core/Component.h"

class IProgressBar : public engine::Component {
public:
    virtual void SetValue(float value) = 0;
};
