/*
 * Swaps the landing gear between the real animated legs and the fake ones, and tells the setter
 * when to extend or retract. Take-off retracts the legs and starts a delayed swap to the fakes;
 * landing, like Awake, goes through SwitchToReal, which first stops that swap.
 */
#include "game/ship/doors/LandingGearAnimationController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"

VX_REGISTER_COMPONENT(LandingGearAnimationController);

namespace {
// Runs as the controller's own routine, which is how StopAllRoutines can end it during the wait.
engine::Routine SwitchToFakeAfter(LandingGearAnimationController* controller, float seconds) {
    co_await engine::WaitSeconds(seconds);
    controller->SwitchToFake();
}
}  // namespace

void LandingGearAnimationController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landingGearAnimation", m_landingGearAnimation);
    engine::Field(v, "m_realLandingLegs", m_realLandingLegs);
    engine::Field(v, "m_fakeLandingLegs", m_fakeLandingLegs);
}

void LandingGearAnimationController::Awake() {
    SwitchToReal();
    if (LandingGearAnimationSetter* setter = m_landingGearAnimation.Get()) setter->SetExtended(true);
}

void LandingGearAnimationController::SwitchToReal() {
    // Without this, a landing 6 s after take-off would lose its real legs 4 s later, when the 10 s
    // wait ran out.
    StopAllRoutines();
    if (engine::GameObject* real = m_realLandingLegs.Get()) {
        engine::Transform& t = real->GetTransform();
        // SwitchToFake took the legs off this object, so they are hung back on it and their local
        // position and rotation reset to line up with the ship wherever it is now.
        t.SetParent(&GetTransform(), false);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation(engine::Quaternion::Identity);
        real->SetActive(true);
    }
    if (engine::GameObject* fake = m_fakeLandingLegs.Get()) fake->SetActive(false);
}

void LandingGearAnimationController::SwitchToFake() {
    if (engine::GameObject* real = m_realLandingLegs.Get()) {
        real->GetTransform().SetParent(nullptr);
        real->SetActive(false);
    }
    if (engine::GameObject* fake = m_fakeLandingLegs.Get()) fake->SetActive(true);
}

void LandingGearAnimationController::PlayLanding() {
    LandingGearAnimationSetter* setter = m_landingGearAnimation.Get();
    // Retracted before the legs are shown and again once they are active, so that the extension
    // starts from the retracted pose. Without a setter the legs are still swapped.
    if (setter) setter->SetExtended(false);
    SwitchToReal();
    if (setter) {
        setter->SetExtended(false);
        setter->SetExtended(true);
    }
}

void LandingGearAnimationController::PlayTakeOff() {
    if (LandingGearAnimationSetter* setter = m_landingGearAnimation.Get()) setter->SetExtended(false);
    SwitchToFakeInTime(c_fakeLegsAfterTakeOff);
}

void LandingGearAnimationController::SwitchToFakeInTime(float seconds) {
    StartRoutine(SwitchToFakeAfter(this, seconds));
}
