#include "game/interface/buttons/VolumeSliderBinding.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/buttons/SliderBar.h"

VX_REGISTER_COMPONENT(VolumeSliderBinding);

void VolumeSliderBinding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slider", m_slider);
    engine::Field(v, "m_busName", m_busName);
}

void VolumeSliderBinding::OnEnable() {
    SliderBar* slider = m_slider.Get();
    if (!slider) return;
    if (const engine::AudioLayer* audio = engine::AudioLayer::Current())
        slider->SetValue(audio->GetBusVolume(m_busName));
    engine::Handle<VolumeSliderBinding> self(this);
    m_subscription = slider->OnValueChanged.Subscribe([self] {
        const VolumeSliderBinding* binding = self.Get();
        const SliderBar* bar = binding ? binding->m_slider.Get() : nullptr;
        engine::AudioLayer* audio = engine::AudioLayer::Current();
        if (bar && audio) audio->SetBusVolume(binding->m_busName, bar->GetValue());
    });
}

void VolumeSliderBinding::OnDisable() {
    if (SliderBar* slider = m_slider.Get()) slider->OnValueChanged.Unsubscribe(m_subscription);
    m_subscription = 0;
}
