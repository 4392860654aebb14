/*
 * Keeps the sound sliders, the music switch and the system data in step. Start copies the stored
 * values into the controls; from then on Update copies the sliders back each frame and decides
 * whether the music slider's movement should flip the switch. The button and the slider both flip
 * it through ToggleMusic, which also resets the volume that later movement is compared with.
 */
#include "game/frontend/pause/PauseMenuSoundOptions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/buttons/SliderBar.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(PauseMenuSoundOptions);

void PauseMenuSoundOptions::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_musicButton", m_musicButton);
    engine::Field(v, "m_sliderVolumeMusic", m_sliderVolumeMusic);
    engine::Field(v, "m_sliderVolumeEffects", m_sliderVolumeEffects);
    engine::Field(v, "m_sliderVolumeEffectsCrew", m_sliderVolumeEffectsCrew);
}

void PauseMenuSoundOptions::Start() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data) return;
    if (TwoStateButton* button = m_musicButton.Get())
        m_musicClick = button->OnClick.Subscribe([this] { ToggleMusic(); });
    ShowMusicState(*data);
    if (SliderBar* s = m_sliderVolumeEffects.Get()) s->SetValue(data->GetSFXVolume());
    if (SliderBar* s = m_sliderVolumeMusic.Get()) s->SetValue(data->GetMusicVolume());
    if (SliderBar* s = m_sliderVolumeEffectsCrew.Get()) s->SetValue(data->GetCrewSFXVolume());
    m_lastMusicVolume = data->GetMusicVolume();
    // Update writes nothing until this is set. Otherwise sliders not yet filled from the data
    // would overwrite the stored volumes.
    m_started = true;
}

void PauseMenuSoundOptions::OnDestroy() {
    if (TwoStateButton* button = m_musicButton.Get(); button && m_musicClick) button->OnClick.Unsubscribe(m_musicClick);
    m_musicClick = 0;
}

void PauseMenuSoundOptions::Update() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data || !m_started) return;
    if (const SliderBar* s = m_sliderVolumeEffects.Get()) data->SetSFXVolume(s->GetValue());
    if (const SliderBar* s = m_sliderVolumeEffectsCrew.Get()) data->SetCrewSFXVolume(s->GetValue());
    const SliderBar* music = m_sliderVolumeMusic.Get();
    if (!music) return;
    data->SetMusicVolume(music->GetValue());
    // The comparison is with the volume at the last toggle, not the last frame. Switched off at
    // 0.6, music stays off while the slider moves to 0.4 and comes back once it passes 0.6.
    if (!data->GetMusic() && music->GetValue() > m_lastMusicVolume)
        ToggleMusic();
    else if (data->GetMusic() && music->GetValue() == 0.0f)
        ToggleMusic();
}

void PauseMenuSoundOptions::ToggleMusic() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data) return;
    data->SetMusic(!data->GetMusic());
    if (data->GetMusic() && data->GetMusicVolume() < c_quietMusicVolume) {
        data->SetMusicVolume(c_restoredMusicVolume);
        // The slider has to move too, or the next Update would write its old value back. Turned on
        // at 0.05, both go to 0.5; turned on at 0.3, both stay.
        if (SliderBar* s = m_sliderVolumeMusic.Get()) s->SetValue(c_restoredMusicVolume);
    }
    ShowMusicState(*data);
    m_lastMusicVolume = data->GetMusicVolume();
}

void PauseMenuSoundOptions::ShowMusicState(const SystemData& data) {
    if (TwoStateButton* button = m_musicButton.Get()) button->SetHighlighted(data.GetMusic());
}
