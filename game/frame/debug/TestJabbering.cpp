/*
 * Counts voice lines by adding up frame time until the delay is reached.
 */
#include "game/frame/debug/TestJabbering.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TestJabbering);

void TestJabbering::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_jabberDelay", m_jabberDelay);
    engine::Field(v, "m_jabberEventName", m_jabberEventName);
}

void TestJabbering::Update() {
    m_t += static_cast<float>(engine::Time::DeltaTime());
    // Until m_started is set the delay is ignored, so the first update counts at once.
    if (m_started && m_t < m_jabberDelay) return;
    m_started = true;
    m_t = 0.0f;
    ++m_jabberCount;
}
