// A lasting rumble on its object (an engine's drone, the black hole's pull): registered with the
// mixer while enabled. Its lifetime, when set, fades it out; faded, it adds nothing until disabled.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/frontend/rumble/RumbleMixer.h"

class Rumbler : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Scales the authored amount (the black hole's pull grows as the ship nears it).
    void SetExternalScale(float scale);
    const RumbleMixer::ActiveRumble* GetRumble() const { return m_rumble.get(); }

    float m_maxDistance = 50.0f;
    float m_minDistance = 0.0f;
    float m_rumbleAmount = 1.0f;
    float m_rumbleFrequency = 1.0f;
    float m_lifetime = 0.0f;

private:
    std::shared_ptr<RumbleMixer::ActiveRumble> m_rumble;
};
