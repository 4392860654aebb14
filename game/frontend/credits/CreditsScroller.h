// Moves the credits roll up at a steady speed, starting far enough below that it reaches its
// start after the delay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class CreditsScroller : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::GameObject> m_nodeToScroll;
    float m_speedToScrollAt = 60.0f;
    float m_preScrollDelay = 1.0f;
};
