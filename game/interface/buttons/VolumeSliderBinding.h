// Scene wiring of a volume slider: the slider starts at one of the player's volumes in the system
// data and, as it moves, sets that volume, which the scene's volume setter puts on its mix bus and
// which is saved when the options screen closes (SystemDataSaveOnClose). Without a system data
// volume it starts at, and sets, the audio layer's factor of one mix bus. Listens only while
// enabled.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SliderBar;
class SystemData;

class VolumeSliderBinding : public engine::Component {
public:
    // Which of the system data's volumes the slider sets: "Music", "SFX" or "CrewSFX"; empty
    // leaves the system data alone.
    enum class Volume { None, Music, SFX, CrewSFX };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Volume GetVolume() const;
    void Apply(float value) const;

    engine::Handle<SliderBar> m_slider;
    std::string m_busName;
    std::string m_systemDataVolume;
    engine::SubscriptionId m_subscription = 0;
};
