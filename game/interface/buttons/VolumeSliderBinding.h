// Scene wiring of a volume slider: the slider starts at the audio layer's current volume factor of
// one mix bus and sets that factor as it moves. Listens only while enabled.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SliderBar;

class VolumeSliderBinding : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<SliderBar> m_slider;
    std::string m_busName;
    engine::SubscriptionId m_subscription = 0;
};
