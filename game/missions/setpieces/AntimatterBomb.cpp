/*
 * The bomb moves through its states in one direction, Unarmed, Arming, Flying, Landed, except that
 * a charge interrupted by disabling falls back to Unarmed. A tractor beam release enters through
 * OnReleased, which starts Arm; Arm ends by starting Fly. Progress is kept in members and not in
 * the routines, so OnEnable can tell what was interrupted and either reset it or carry on. The
 * countdown alert belongs to the bomb and is only lent to the alert strip.
 */
#include "game/missions/setpieces/AntimatterBomb.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/capital/Reravidia.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/util/ObjectExtensions.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(AntimatterBomb);

AntimatterBomb::AntimatterBomb() = default;
AntimatterBomb::~AntimatterBomb() = default;

void AntimatterBomb::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_grabbable", m_grabbable);
    engine::Field(v, "m_unarmedHierarchy", m_unarmedHierarchy);
    engine::Field(v, "m_armingHierarchy", m_armingHierarchy);
    engine::Field(v, "m_armedHierarchy", m_armedHierarchy);
    engine::Field(v, "m_wrongAreaHierarchy", m_wrongAreaHierarchy);
    engine::Field(v, "m_armingParticles", m_armingParticles);
    engine::Field(v, "m_blip", m_blip);
    engine::Field(v, "m_chargeTime", m_chargeTime);
    engine::Field(v, "m_travelTime", m_travelTime);
    engine::Field(v, "m_targetArea", m_targetArea);
}

void AntimatterBomb::Start() {
    // Tells OnEnable that the looks, the alert and the subscription have been set up, so it only
    // restores a bomb that was in use before.
    m_started = true;
    if (TractorBeamGrabbableObject* grab = m_grabbable.Get())
        grab->OnTractorBeamRelease.Subscribe(this, &AntimatterBomb::OnReleased);
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(c_alertText) : nullptr;
    // Built once and kept for the bomb's life; ShowAlert registers and removes this same object,
    // and Arm updates its timer and progress in place.
    m_armingAlert = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Red, true, true, 0,
        ProcessedString::Empty());
    ShowLooks(true, false, false);
    SetEmission(false);
}

void AntimatterBomb::OnDestroy() {
    // The strip is given a raw pointer to the alert, so it has to be taken off before the bomb,
    // which owns it, goes away.
    ShowAlert(false);
    if (TractorBeamGrabbableObject* grab = m_grabbable.Get())
        grab->OnTractorBeamRelease.Unsubscribe(this, &AntimatterBomb::OnReleased);
}

// The arming and the flight stop when the bomb's object is put away. Brought back, a flight takes
// up where it was (and lands when its time is up), while a bomb caught mid-charge is back to its
// unarmed self and can be grabbed and released again.
void AntimatterBomb::OnEnable() {
    if (!m_started) return;
    if (m_state == State::Arming) {
        m_state = State::Unarmed;
        m_armTime = 0.0f;
        ShowLooks(true, false, false);
        SetEmission(false);
        // Arm had switched grabbing off; without this the reset bomb could not be picked up and
        // released again.
        if (TractorBeamGrabbableObject* grab = m_grabbable.Get()) grab->SetGrabbable(true, false);
    } else if (m_state == State::Flying) {
        // Fly does not reset m_flightTime or m_flightStart, so a flight stopped at 4 of 10 seconds
        // goes on from 4 along the same path.
        StartRoutine(Fly());
    }
}

void AntimatterBomb::OnDisable() { ShowAlert(false); }

void AntimatterBomb::OnReleased(bool onBoardShip) {
    // Releases after the first accepted one are ignored, so a second charge cannot run beside the
    // first.
    if (onBoardShip || m_state != State::Unarmed) return;
    // Both conditions have to hold: a release in the right area before the enabler has allowed
    // arming also shows the wrong-area look.
    if (ObjectiveQueries::ShipIsIn(m_targetArea) && m_readyToArm) {
        if (engine::GameObject* wrong = m_wrongAreaHierarchy.Get()) wrong->SetActive(false);
        StartRoutine(Arm());
    } else if (engine::GameObject* wrong = m_wrongAreaHierarchy.Get()) {
        wrong->SetActive(true);
    }
}

engine::Routine AntimatterBomb::Arm() {
    // Changed before anything else, so a listener of OnBombReleased already sees the bomb as
    // arming and a further release is turned away.
    m_state = State::Arming;
    OnBombReleased.Invoke();
    if (TractorBeamGrabbableObject* grab = m_grabbable.Get()) grab->SetGrabbable(false, false);
    // The unarmed look stays on beneath the arming one until the charge is complete.
    ShowLooks(true, true, false);
    SetEmission(true);
    ShowAlert(true);
    m_armTime = 0.0f;
    while (m_armTime < m_chargeTime) {
        co_await engine::NextFrame();
        m_armTime += static_cast<float>(engine::Time::DeltaTime());
        if (m_armingAlert) {
            // With a charge of 5 seconds, 1.25 seconds in, the timer reads 3.75 and the progress
            // 0.25. The division never meets a zero charge time, since the loop is not entered
            // then.
            m_armingAlert->m_timer = m_chargeTime - m_armTime;
            m_armingAlert->m_progress = m_armTime / m_chargeTime;
        }
    }
    ShowAlert(false);
    m_isArmed = true;
    m_state = State::Flying;
    ObjectExtensions::SetLayerRecursively(&GetGameObject(), engine::LayerMask::NameToLayer(c_skyLayer));
    ShowLooks(false, false, true);
    SetEmission(false);
    // Clock and starting point are set here and not in Fly, because Fly is also how an interrupted
    // flight is resumed.
    m_flightTime = 0.0f;
    m_flightStart = GetTransform().GetPosition();
    StartRoutine(Fly());
}

engine::Routine AntimatterBomb::Fly() {
    Reravidia* target = FindReravidia();
    while (m_flightTime < m_travelTime) {
        co_await engine::NextFrame();
        m_flightTime += static_cast<float>(engine::Time::DeltaTime());
        // The search is repeated each frame until the target is found; meanwhile the bomb stays
        // where it is while the flight clock runs on.
        if (!target) target = FindReravidia();
        // Interpolates from the fixed starting point, not from the current position, and reads the
        // target's position afresh: at 2.5 of 10 seconds the bomb is a quarter of the way, even if
        // the target has moved.
        if (target)
            GetTransform().SetPosition(engine::Vector3::Lerp(m_flightStart, target->GetBombTargetPosition(),
                                                             std::clamp(m_flightTime / m_travelTime, 0.0f, 1.0f)));
    }
    m_state = State::Landed;
    if (target) target->DoDestroy();
    if (engine::GameObject* blip = m_blip.Get()) blip->SetActive(false);
    AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement(c_achievement));
}

// The target is looked for only on the main environmental object of the current area; the result
// is null when there is no area, no such object or no Reravidia on it.
Reravidia* AntimatterBomb::FindReravidia() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* here = areas ? areas->GetCurrentAreaInformation() : nullptr;
    engine::GameObject* body = here ? here->GetMainEnvironmentalObject() : nullptr;
    return body ? body->GetComponent<Reravidia>() : nullptr;
}

void AntimatterBomb::ShowLooks(bool unarmed, bool arming, bool armed) {
    if (engine::GameObject* look = m_unarmedHierarchy.Get()) look->SetActive(unarmed);
    if (engine::GameObject* look = m_armingHierarchy.Get()) look->SetActive(arming);
    if (engine::GameObject* look = m_armedHierarchy.Get()) look->SetActive(armed);
}

void AntimatterBomb::SetEmission(bool on) {
    if (engine::ParticleSystem* particles = m_armingParticles.Get()) particles->SetEmissionEnabled(on);
}

void AntimatterBomb::ShowAlert(bool show) {
    // Comparing with the alert's own registration lets callers ask for the same state repeatedly,
    // as OnDisable and OnDestroy may, without registering or removing it twice.
    if (!m_armingAlert || show == m_armingAlert->IsRegistered()) return;
    if (EventAlertController* strip = EventAlertController::Instance()) {
        if (show)
            strip->RegisterActiveAlert(m_armingAlert.get());
        else
            strip->RemoveActiveAlert(m_armingAlert.get());
    }
}
