// Gives an audio source its clip from a downloadable-content pack as soon as that pack is loaded.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClipSource;
}

class LoadAudioFromDLC : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDLCUpdate(const std::string& pack);

    std::string m_dlcAssetBundle;
    std::string m_clipName;
    engine::Handle<engine::AudioClipSource> m_source;
    engine::SubscriptionId m_subscription = 0;
};
