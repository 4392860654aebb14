// The pause menu's sound page: the music switch and the music, effects and crew volume sliders,
// written into the system data every frame the page is active. Dragging music to silence turns it
// off, raising it above where it stood turns it back on, and turning it on near silence makes it
// audible at half volume.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SliderBar;
class SystemData;
class TwoStateButton;

class PauseMenuSoundOptions : public engine::Component {
public:
    static constexpr float c_quietMusicVolume = 0.1f;
    static constexpr float c_restoredMusicVolume = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Flips music on or off (the switch's press).
    void ToggleMusic();
    float GetLastMusicVolume() const { return m_lastMusicVolume; }

    engine::Handle<TwoStateButton> m_musicButton;
    engine::Handle<SliderBar> m_sliderVolumeMusic;
    engine::Handle<SliderBar> m_sliderVolumeEffects;
    engine::Handle<SliderBar> m_sliderVolumeEffectsCrew;

private:
    void ShowMusicState(const SystemData& data);

    float m_lastMusicVolume = 0.0f;
    bool m_started = false;
    engine::SubscriptionId m_musicClick = 0;
};
