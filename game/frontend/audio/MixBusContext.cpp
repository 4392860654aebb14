#include "game/frontend/audio/MixBusContext.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/SetVolumeFromSaveData.h"

VX_REGISTER_COMPONENT(MixBusContext);

void MixBusContext::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_musicMixer", m_musicMixer);
    engine::Field(v, "m_sfxMixer", m_sfxMixer);
    engine::Field(v, "m_sfxMixerCrew", m_sfxMixerCrew);
    engine::Field(v, "m_userVolumeSetter", m_userVolumeSetter);
}

void MixBusContext::MuteSFX() {
    // A second mute must not remember the silence as the volume to restore.
    if (m_isSFXMuted) return;
    if (SetVolumeFromSaveData* setter = m_userVolumeSetter.Get()) setter->m_skipUpdateSfx = true;
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    m_sfxVol = audio ? audio->GetBusVolume(m_sfxMixer) : 1.0f;
    if (audio) audio->SetBusVolume(m_sfxMixer, 0.0f);
    m_isSFXMuted = true;
}

void MixBusContext::UnmuteSFX() {
    // Without a mute there is nothing to give back; restoring the default would override the user.
    if (!m_isSFXMuted) return;
    m_isSFXMuted = false;
    if (SetVolumeFromSaveData* setter = m_userVolumeSetter.Get()) setter->m_skipUpdateSfx = false;
    if (engine::AudioLayer* audio = engine::AudioLayer::Current()) audio->SetBusVolume(m_sfxMixer, m_sfxVol);
}
