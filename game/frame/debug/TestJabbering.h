// Test of the gibberish voice: a line of the named voice event at a fixed rhythm of game time,
// the first on its first frame. The voice itself belongs to the crew subsystem, which the frame
// cannot see; this keeps the rhythm only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class TestJabbering : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Lines the rhythm has called for so far.
    int32_t GetJabberCount() const { return m_jabberCount; }

private:
    float m_jabberDelay = 0.0f;
    std::string m_jabberEventName;
    float m_t = 0.0f;
    bool m_started = false;
    int32_t m_jabberCount = 0;
};
