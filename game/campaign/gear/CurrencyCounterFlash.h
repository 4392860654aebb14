// The glow behind a currency counter when its amount rises: shown (again) by the counter, it
// fades from its sprite's own alpha to nothing over its time and then switches itself off, so a
// flash is a flash and not a highlight left on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

class CurrencyCounterFlash : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    // Seconds from full glow to none, in unscaled time: the counters count in paused menus too.
    float m_seconds = 0.6f;
    engine::Handle<engine::Sprite> m_sprite;

private:
    void ShowAlpha(float share);

    engine::Color m_fullColour;
    bool m_hasFullColour = false;
    float m_elapsed = 0.0f;
};
