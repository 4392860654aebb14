/*
 * The saved options are polled rather than listened to: each update fetches the current system
 * data and audio layer, shapes an option into a factor and sets it on the bus named by the
 * matching field, so a changed option is heard by the next update.
 */
#include "game/frontend/audio/SetVolumeFromSaveData.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(SetVolumeFromSaveData);

void SetVolumeFromSaveData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_musicMixer", m_musicMixer);
    engine::Field(v, "m_sfxMixer", m_sfxMixer);
    engine::Field(v, "m_sfxMixerCrew", m_sfxMixerCrew);
    engine::Field(v, "m_skipUpdateMusic", m_skipUpdateMusic);
    engine::Field(v, "m_skipUpdateSfx", m_skipUpdateSfx);
    engine::Field(v, "m_skipUpdateCrew", m_skipUpdateCrew);
}

// Clamping must come before the power, since a negative base with a fractional exponent gives NaN.
// An option of 0.25 becomes 0.125, while 0 and 1 map to themselves.
float SetVolumeFromSaveData::BusFactor(float option) { return std::pow(std::clamp(option, 0.0f, 1.0f), c_volumeCurve); }

void SetVolumeFromSaveData::Update() {
    const SystemData* data = SaveTypeAccess::CurrentSystemData(true);
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    // With either one absent the buses keep their last factor.
    if (!data || !audio) return;
    if (!m_skipUpdateMusic)
        audio->SetBusVolume(m_musicMixer, BusFactor(data->GetMusic() ? data->GetMusicVolume() : 0.0f));
    if (!m_skipUpdateSfx) audio->SetBusVolume(m_sfxMixer, BusFactor(data->GetSFXVolume()));
    if (!m_skipUpdateCrew) audio->SetBusVolume(m_sfxMixerCrew, BusFactor(data->GetCrewSFXVolume()));
}
