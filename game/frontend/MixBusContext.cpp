#include "game/frontend/MixBusContext.h"

#include "engine/audio/AudioLayer.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MixBusContext);

void MixBusContext::MuteSFX() {
    // A second mute must not remember the silence as the volume to restore.
    if (m_isSFXMuted) return;
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    m_rememberedSFXVolume = audio ? audio->GetBusVolume(c_sfxBus) : 1.0f;
    if (audio) audio->SetBusVolume(c_sfxBus, 0.0f);
    m_isSFXMuted = true;
}

void MixBusContext::UnmuteSFX() {
    m_isSFXMuted = false;
    if (engine::AudioLayer* audio = engine::AudioLayer::Current()) audio->SetBusVolume(c_sfxBus, m_rememberedSFXVolume);
}
