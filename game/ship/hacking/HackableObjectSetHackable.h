// Makes a hackable object hackable only after another tag is complete, or only while the ship is
// near it, until its own tag is complete.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HackableObject;

class HackableObjectSetHackable : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override { Tick(); }
    void Tick();

    bool m_relyOnOtherTag = false;
    // Tags: components offering IHackTag.
    engine::Handle<engine::Component> m_otherTag;
    bool m_useDistance = false;
    float m_minDistance = 0.0f;
    engine::Handle<HackableObject> m_hackableObject;
    engine::Handle<engine::Component> m_taggableItem;
};
