/*
 * Ties a slider to a volume while enabled: OnEnable loads the current volume into the slider and
 * then subscribes, and each change after that goes through Apply. GetVolume turns the configured
 * name into the system data volume to use; without a known name, or without system data, the
 * slider works on the named audio bus directly.
 */
#include "game/interface/buttons/VolumeSliderBinding.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/buttons/SliderBar.h"

VX_REGISTER_COMPONENT(VolumeSliderBinding);

void VolumeSliderBinding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slider", m_slider);
    engine::Field(v, "m_busName", m_busName);
    engine::Field(v, "m_systemDataVolume", m_systemDataVolume);
}

VolumeSliderBinding::Volume VolumeSliderBinding::GetVolume() const {
    if (m_systemDataVolume == "Music") return Volume::Music;
    if (m_systemDataVolume == "SFX") return Volume::SFX;
    if (m_systemDataVolume == "CrewSFX") return Volume::CrewSFX;
    // An empty name is a valid choice of the bus alone and stays silent. An unknown one, which
    // includes different letter case such as "music", warns at each call, so possibly on every
    // slider change.
    if (!m_systemDataVolume.empty())
        DebugLogWrapper::LogWarning("[OPTIONS] Unknown system data volume '" + m_systemDataVolume +
                                        "': the slider sets the bus " + m_busName + " alone",
                                    this);
    return Volume::None;
}

void VolumeSliderBinding::Apply(float value) const {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    // Without system data the name isn't looked up at all, so even "Music" falls back to the bus,
    // and no warning is logged.
    const Volume volume = data ? GetVolume() : Volume::None;
    // A volume of the system data reaches its bus through the scene's volume setter
    // (SetVolumeFromSaveData); a slider of a bus alone sets it itself.
    if (volume == Volume::None) {
        if (engine::AudioLayer* audio = engine::AudioLayer::Current()) audio->SetBusVolume(m_busName, value);
        return;
    }
    switch (volume) {
        case Volume::Music:
            data->SetMusicVolume(value);
            break;
        case Volume::SFX:
            data->SetSFXVolume(value);
            break;
        case Volume::CrewSFX:
            data->SetCrewSFXVolume(value);
            break;
        // Already handled by the return above; it is listed so that the switch names every value.
        case Volume::None:
            break;
    }
}

void VolumeSliderBinding::OnEnable() {
    SliderBar* slider = m_slider.Get();
    if (!slider) return;
    // Later sources override earlier ones: full volume, then the bus level, then the saved volume.
    // With the bus at 0.5 and a saved music volume of 0.8, a "Music" slider shows 0.8, and one
    // without a name shows 0.5.
    float value = 1.0f;
    if (const engine::AudioLayer* audio = engine::AudioLayer::Current()) value = audio->GetBusVolume(m_busName);
    if (const SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        switch (GetVolume()) {
            case Volume::Music:
                value = data->GetMusicVolume();
                break;
            case Volume::SFX:
                value = data->GetSFXVolume();
                break;
            case Volume::CrewSFX:
                value = data->GetCrewSFXVolume();
                break;
            case Volume::None:
                break;
        }
    }
    // Set before subscribing, so loading the value doesn't come back through Apply as if the
    // player had moved the slider.
    slider->SetValue(value);
    engine::Handle<VolumeSliderBinding> self(this);
    m_subscription = slider->OnValueChanged.Subscribe([self] {
        // Binding and slider are both looked up again at each change, so the callback does nothing
        // once either is gone.
        const VolumeSliderBinding* binding = self.Get();
        const SliderBar* bar = binding ? binding->m_slider.Get() : nullptr;
        if (bar) binding->Apply(bar->GetValue());
    });
}

void VolumeSliderBinding::OnDisable() {
    // The id belongs to the slider that was held at enabling, so m_slider must not be swapped in
    // between.
    if (SliderBar* slider = m_slider.Get()) slider->OnValueChanged.Unsubscribe(m_subscription);
    m_subscription = 0;
}
