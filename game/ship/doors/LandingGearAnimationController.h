// The landing gear seen from outside: the real, animated legs while the ship is down, swapped for
// fake legs (part of the hull model) some time after take-off, so the real ones need not follow
// the ship through flight. Landing brings the real legs back and extends them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class LandingGearAnimationSetter;

class LandingGearAnimationController : public engine::Component {
public:
    static constexpr float c_fakeLegsAfterTakeOff = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SwitchToReal();
    void SwitchToFake();
    // Switches to the fake legs after that many seconds of game time; SwitchToReal cancels it.
    void SwitchToFakeInTime(float seconds);
    // Landing: the real legs come back retracted and then extend.
    void PlayLanding();
    // Take-off: the legs retract, and the fake ones take over once the ship is well away.
    void PlayTakeOff();
    LandingGearAnimationSetter* GetSetter() const { return m_landingGearAnimation.Get(); }

    engine::Handle<LandingGearAnimationSetter> m_landingGearAnimation;
    engine::Handle<engine::GameObject> m_realLandingLegs;
    engine::Handle<engine::GameObject> m_fakeLandingLegs;
};
