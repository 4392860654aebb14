// A component that holds the clip its object plays; Play posts the clip's event on the object.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClipSource final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    AudioClip* GetClip() const { return m_clip; }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    // Nothing without a clip or an audio layer.
    void Play();

private:
    AudioClip* m_clip = nullptr;
};

}  // namespace engine
