// Applies the player's volume options to the mix buses every frame, as option^1.5 so the sliders
// feel even to the ear; music plays at 0 while the player has switched it off. A bus whose skip
// flag is set is left alone (the effects bus while a loading screen mutes it).
#pragma once

#include <string>

#include "engine/core/Component.h"

class SetVolumeFromSaveData : public engine::Component {
public:
    static constexpr float c_volumeCurve = 1.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // A volume option (0 to 1) as the bus's factor.
    static float BusFactor(float option);

    std::string m_musicMixer = "Music";
    std::string m_sfxMixer = "SFX";
    std::string m_sfxMixerCrew = "SFXCrew";
    bool m_skipUpdateMusic = false;
    bool m_skipUpdateSfx = false;
    bool m_skipUpdateCrew = false;
};
