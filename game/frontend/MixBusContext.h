// The scene's sound mix: mutes the game's sound-effects bus while a loading screen stays up and
// gives it back its volume afterwards. While muted, the user's volume setting leaves the bus alone.
#pragma once

#include <string>

#include "game/frame/startup/SceneChangeServices.h"
#include "game/frame/core/Singleton.h"

class MixBusContext : public OstervaineCommon::Singleton<MixBusContext>, public ISfxMuting {
public:
    static constexpr const char* c_sfxBus = "SFX";

    // Remembers the bus's volume factor and silences it.
    void MuteSFX() override;
    // Restores the remembered factor.
    void UnmuteSFX() override;
    // Whether the user's volume setting may update the effects bus.
    bool CanUserSetSFXVolume() const { return !m_isSFXMuted; }

private:
    bool m_isSFXMuted = false;
    float m_rememberedSFXVolume = 1.0f;
};
