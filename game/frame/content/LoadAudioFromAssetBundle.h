// Gives an audio source its clip from a content bundle at start: the clip named in the scene, from
// the bundle's file pack ("<bundle>_filepack"), when the bundle path is switched on.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/activation/ScenePostProcessable.h"

namespace engine {
class AudioClipSource;
}

class LoadAudioFromAssetBundle : public ScenePostProcessable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void DoScenePostProcess() override {}

private:
    std::string m_assetBundle;
    bool m_autoSetUseABPath = false;
    std::string m_clipNameAutoSet;
    engine::Handle<engine::AudioClipSource> m_sourceAutoset;
};
