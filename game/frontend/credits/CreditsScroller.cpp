/*
 * Start places the node below its origin and each Update raises it by speed times frame time, so
 * the pace does not depend on the frame rate.
 */
#include "game/frontend/credits/CreditsScroller.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CreditsScroller);

void CreditsScroller::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_nodeToScroll", m_nodeToScroll);
    engine::Field(v, "m_speedToScrollAt", m_speedToScrollAt);
    engine::Field(v, "m_preScrollDelay", m_preScrollDelay);
}

void CreditsScroller::Start() {
    // At the default speed of 60 and delay of 1 the node starts at -60 and passes 0 after one
    // second.
    if (engine::GameObject* node = m_nodeToScroll.Get())
        node->GetTransform().SetLocalPosition({0.0f, -m_preScrollDelay * m_speedToScrollAt, 0.0f});
}

void CreditsScroller::Update() {
    engine::GameObject* node = m_nodeToScroll.Get();
    if (node == nullptr) return;
    engine::Transform& transform = node->GetTransform();
    engine::Vector3 position = transform.GetLocalPosition();
    position.y += m_speedToScrollAt * static_cast<float>(engine::Time::DeltaTime());
    transform.SetLocalPosition(position);
}
