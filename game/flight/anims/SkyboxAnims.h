// Plays the sky's clips for entering and leaving hyperspace.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class ClipPlayer;
}

// The clips are chosen by name from the fields, so other names can be used without a change to the
// callers.
class SkyboxAnims : public OstervaineCommon::Singleton<SkyboxAnims> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void PlayEnterHyperspace();
    void PlayExitHyperspace();

    engine::Handle<engine::ClipPlayer> m_animation;
    // Resolved at each play: a wrong name shows up only then, as a warning.
    std::string m_enterHyperspaceClipName;
    std::string m_exitHyperspaceClipName;

private:
    void PlayNamed(const std::string& clipName);
};
