/*
 * Defines the parameter getters that the header declares. Each getter holds a function-local
 * static, filled by one lookup on the first call and returned by reference from then on, so all
 * callers of a getter share one object. The enclosing struct and the scope go together: getters in
 * GlobalParameters look up with Scope::Global, those in VoiceParameters with Scope::Voice.
 */
#include "game/frontend/audio/AudioNames.h"

#include "game/frontend/audio/AudioParameter.h"

namespace AudioNames {

AudioParameter& GameSFXAudioEvents::GlobalParameters::CacheVal_CameraSpeed() {
    // The lookup runs at the first call, not at program start, and C++ guarantees that it runs
    // once even if several threads arrive together. Its result is kept until the program ends, so
    // a later call does not look the name up again.
    static AudioParameter s_cached = AudioParameter::Lookup(CameraSpeed, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::GlobalParameters::CacheVal_FireAmount() {
    static AudioParameter s_cached = AudioParameter::Lookup(FireAmount, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::GlobalParameters::CacheVal_HyperjumpProgress() {
    static AudioParameter s_cached = AudioParameter::Lookup(HyperjumpProgress, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::GlobalParameters::CacheVal_TimeScale() {
    static AudioParameter s_cached = AudioParameter::Lookup(TimeScale, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::VoiceParameters::CacheVal_EngineSpeed() {
    // The compiler does not check the scope against the struct. A getter copied from a
    // GlobalParameters block still compiles with Scope::Global, so the scope has to be changed
    // along with the name.
    static AudioParameter s_cached = AudioParameter::Lookup(EngineSpeed, AudioParameter::Scope::Voice);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::VoiceParameters::CacheVal_BeamProgress() {
    static AudioParameter s_cached = AudioParameter::Lookup(BeamProgress, AudioParameter::Scope::Voice);
    return s_cached;
}

AudioParameter& GameSFXAudioEvents::VoiceParameters::CacheVal_AudioDecay() {
    static AudioParameter s_cached = AudioParameter::Lookup(AudioDecay, AudioParameter::Scope::Voice);
    return s_cached;
}

AudioParameter& MusicAudioEvents::GlobalParameters::CacheVal_ReactorSubcriticalProgress() {
    static AudioParameter s_cached = AudioParameter::Lookup(ReactorSubcriticalProgress, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& MusicAudioEvents::GlobalParameters::CacheVal_MothershipDestroyProgress() {
    static AudioParameter s_cached = AudioParameter::Lookup(MothershipDestroyProgress, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& MusicAudioEvents::GlobalParameters::CacheVal_FinalMissionMusic() {
    static AudioParameter s_cached = AudioParameter::Lookup(FinalMissionMusic, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& MusicAudioEvents::GlobalParameters::CacheVal_BattlestationFilter() {
    static AudioParameter s_cached = AudioParameter::Lookup(BattlestationFilter, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& MusicAudioEvents::GlobalParameters::CacheVal_AwayteamAction() {
    static AudioParameter s_cached = AudioParameter::Lookup(AwayteamAction, AudioParameter::Scope::Global);
    return s_cached;
}

AudioParameter& UIAudioEvents::VoiceParameters::CacheVal_XpLevelProgress() {
    // The constant is found unqualified because the body belongs to
    // UIAudioEvents::VoiceParameters. The static is private to this function, so s_cached here is
    // a different object from the one in any other getter.
    static AudioParameter s_cached = AudioParameter::Lookup(XpLevelProgress, AudioParameter::Scope::Voice);
    return s_cached;
}

AudioParameter& UIAudioEvents::VoiceParameters::CacheVal_ButtonholdProgress() {
    static AudioParameter s_cached = AudioParameter::Lookup(ButtonholdProgress, AudioParameter::Scope::Voice);
    return s_cached;
}

}  // namespace AudioNames
