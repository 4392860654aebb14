// A named animation clip as content data: only its length matters while nothing is drawn.
#pragma once

#include "engine/content/Asset.h"

namespace engine {

class AnimationClip final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;

    // Seconds; 0 or less finishes on the first frame it plays.
    float GetLength() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }

private:
    float m_length = 0.0f;
};

}  // namespace engine
