// A sound as content: the audio event it plays under and its length. The headless layer plays
// nothing; a clip is what sources hold and what bundles and packs deliver.
#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace engine {

class AudioClip final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;

    const std::string& GetEventName() const { return m_eventName; }
    float GetLength() const { return m_length; }

private:
    std::string m_eventName;
    float m_length = 0.0f;
};

}  // namespace engine
