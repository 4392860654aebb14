// Turns an animated alpha into its sprites' alphas: each sprite shows its alpha at creation times
// the multiplier, its colour otherwise kept. Without a list it takes every sprite below it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

class AnimateSpriteAlpha : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    float m_alphaMultiplier = 1.0f;  // animated
    std::vector<engine::Handle<engine::Sprite>> m_uiSprites;
    bool m_startWithZeroAlpha = false;

private:
    std::vector<float> m_alphaValues;
    float m_lastMultiplier = 1.0f;
};
