// The scene's sound mix: the music, effects and crew-effects buses. While a loading screen stays
// up the game's sound-effects bus is muted, and the user's volume setting leaves it alone until it
// gets its volume back.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/startup/SceneChangeServices.h"

class SetVolumeFromSaveData;

class MixBusContext : public OstervaineCommon::Singleton<MixBusContext>, public ISfxMuting {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Pauses the volume setter's effects updates, remembers the bus's volume factor and silences it.
    void MuteSFX() override;
    // Resumes the updates and restores the remembered factor.
    void UnmuteSFX() override;
    bool IsSFXMuted() const { return m_isSFXMuted; }

    std::string m_musicMixer = "Music";
    std::string m_sfxMixer = "SFX";
    std::string m_sfxMixerCrew = "SFXCrew";
    engine::Handle<SetVolumeFromSaveData> m_userVolumeSetter;

private:
    float m_sfxVol = 1.0f;
    bool m_isSFXMuted = false;
};
