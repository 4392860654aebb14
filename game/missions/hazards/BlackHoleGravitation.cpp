/*
 * Runs a small state machine that pulls and turns the player ship while it is helpless.
 * FixedUpdate reads the pilot's seat and the engine power and passes them to Step as two flags;
 * Step changes the state and the pull speed first, then the title alert, then the ship's transform
 * and the strain sound. The pull speed is the shared value behind it all: it moves the ship, fills
 * the alert's bar and decides both when it is too late and when the ship is free again. Alerts and
 * music change only on transitions, so calling Step at a steady rate does not register them again.
 */
#include "game/missions/hazards/BlackHoleGravitation.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(BlackHoleGravitation);

namespace {

using Alert = EventAlertController::ActiveEventAlert;

// The one flag switches both the timer and the progress bar. A missing catalogue or text gives an
// alert with an empty title instead of a failure.
std::unique_ptr<Alert> MakeAlert(const char* key, bool timerAndProgress, int priority) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(key) : nullptr;
    return std::make_unique<Alert>(text ? text->GetProcessed() : ProcessedString::Empty(),
                                   EventAlertDisplay::BackgroundType::Red, timerAndProgress, timerAndProgress, priority,
                                   ProcessedString::Empty());
}

void Show(Alert* alert, bool shown) {
    EventAlertController* strip = EventAlertController::Instance();
    // Asking the alert itself whether it is registered lets Step call this on each step without
    // adding or removing it twice.
    if (!strip || !alert || alert->IsRegistered() == shown) return;
    if (shown)
        strip->RegisterActiveAlert(alert);
    else
        strip->RemoveActiveAlert(alert);
}

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

// A crew member who got away in a pod to another area is out of reach.
bool EscapedElsewhere(const CharacterAvatar& character) {
    // Anyone not seated in a launched pod is still within reach.
    const auto* pod = dynamic_cast<const EscapePodStation*>(character.GetCurrentStation());
    if (!pod || pod->GetState() != EscapePodStation::State::Launched) return false;
    const AreaManager* areas = AreaManager::Instance();
    const MissionEndDetection* end = MissionEndDetection::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    // Without end detection the character counts as being in the current area, and an unknown area
    // on either side gives false, so in doubt nobody is spared.
    const AreaData* there = end ? end->GetAreaOf(character) : current;
    return there && current && !there->SameAreaAs(current);
}

}  // namespace

// The title gets priority 100 and the engine alerts 99, which sets it apart from them in the
// strip.
BlackHoleGravitation::BlackHoleGravitation()
    : m_blackHoleAlert(MakeAlert("event_blackhole_title", true, 100)),
      m_blackHoleAlertIncrease(MakeAlert("event_blackhole_engines_increase", false, 99)),
      m_blackHoleAlertPilot(MakeAlert("event_blackhole_engines_pilot", false, 99)),
      m_blackHoleAlertRepair(MakeAlert("event_blackhole_engines_repair", false, 99)) {}

BlackHoleGravitation::~BlackHoleGravitation() = default;

void BlackHoleGravitation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxSpeedIncreaseEnginePower", m_maxSpeedIncreaseEnginePower);
    engine::Field(v, "m_shipAccelerationRate", m_shipAccelerationRate);
    engine::Field(v, "m_spinRate", m_spinRate);
    engine::Field(v, "m_initialNormalCountdown", m_initialNormalCountdown);
    engine::Field(v, "m_pullAcceleration", m_pullAcceleration);
    engine::Field(v, "m_blackHoleCameraRig", m_blackHoleCameraRig);
    engine::Field(v, "m_musicTrigger", m_musicTrigger);
}

void BlackHoleGravitation::OnEnable() {
    // The alert is built with timer and bar on, but while the ship is not gravitating it is a
    // plain title. UpdateTitleAlert turns them on once there is something to count.
    m_blackHoleAlert->m_useTimer = false;
    m_blackHoleAlert->m_useProgress = false;
    Show(m_blackHoleAlert.get(), true);
}

void BlackHoleGravitation::OnDisable() {
    Show(m_blackHoleAlert.get(), false);
    Show(m_blackHoleAlertPilot.get(), false);
    Show(m_blackHoleAlertIncrease.get(), false);
    // Does nothing if the music was not raised, so disabling an idle hole leaves the trigger
    // untouched.
    SetMusic(false);
}

void BlackHoleGravitation::FixedUpdate() {
    ShipSystems* ship = PlayerShip();
    if (!ship) return;
    const ShipStations* stations = ship->GetShipStations();
    const Station* pilot = stations ? stations->GetPilotStation() : nullptr;
    const ShipReactor* reactor = ship->GetShipReactor();
    const ReactorDrivenSystem* engines = reactor ? reactor->GetEnginePower() : nullptr;
    // A missing station, reactor or engine system counts the same as an empty seat or zero power
    // units, so an incomplete ship is pulled too.
    const bool pilotMissing = !pilot || !pilot->GetOccupiedBy();
    const bool noPower = !engines || engines->GetCurrentFunctionalPowerUnits() == 0;
    Step(static_cast<float>(engine::Time::FixedDeltaTime()), pilotMissing, noPower, &ship->GetTransform());
}

engine::Vector3 BlackHoleGravitation::GetPullDirection() const { return GetTransform().GetPosition().Normalized(); }

void BlackHoleGravitation::Step(float deltaTime, bool pilotMissing, bool noPower, engine::Transform* ship) {
    Show(m_blackHoleAlertPilot.get(), pilotMissing);
    Show(m_blackHoleAlertIncrease.get(), noPower);
    SetGravitating(pilotMissing || noPower);

    // Checked before any movement, so a freed ship is neither moved nor turned in this step. It
    // also wipes a partly used grace: 3 s into a countdown, a single step with pilot and power
    // puts the timer back to 0.
    if (m_currentPullSpeed <= c_releaseSpeed && !m_isGravitating) {
        m_currentPullState = CurrentPlayerPullState::DelayStart;
        m_currentPullSpeed = 0.0f;
        m_initialTimer = 0.0f;
        return;
    }
    if (m_isGravitating) {
        switch (m_currentPullState) {
            case CurrentPlayerPullState::DelayStart:
                m_initialTimer += deltaTime;
                // The step that ends the grace adds no speed yet; acceleration starts with the
                // next one. With a countdown of 0 the first step of positive length already leads
                // to Pulling.
                if (m_initialTimer > m_initialNormalCountdown) m_currentPullState = CurrentPlayerPullState::Pulling;
                break;
            case CurrentPlayerPullState::Pulling:
                // With the default rate of 0.5 and limit of 50 this takes about 100 s of unbroken
                // pull to become too late.
                m_currentPullSpeed += m_shipAccelerationRate * deltaTime;
                // Runs once per pull, because BecomeTooLate leaves the Pulling state.
                if (m_currentPullSpeed > m_maxSpeedIncreaseEnginePower) BecomeTooLate(ship);
                break;
            case CurrentPlayerPullState::TooLate:
                m_currentPullSpeed += m_shipAccelerationRate * 50.0f * deltaTime;
                break;
        }
    } else {
        // Takes away a share of the speed, not a fixed amount: 1% in a step of 0.02 s, so from 50
        // down to 5 takes about 4.6 s. The clamp keeps a very long step from turning the speed
        // negative.
        m_currentPullSpeed -= m_currentPullSpeed * std::clamp(deltaTime * 0.5f, 0.0f, 1.0f);
    }
    UpdateTitleAlert();

    if (ship) {
        const engine::Vector3 direction = GetPullDirection();
        // During the grace the speed is 0, so the ship only turns. While the pull dies away it
        // still drifts and turns until the release check above ends it.
        ship->Translate(direction * (m_currentPullSpeed * deltaTime));
        // Perpendicular to both the pull and the world's up, so the ship tips along the line of
        // the pull instead of rolling around it.
        const engine::Vector3 axis = engine::Vector3::Cross(direction, engine::Vector3::Up);
        ship->SetRotation(ship->GetRotation() * engine::Quaternion::AngleAxis(m_spinRate * deltaTime, axis));
    }
    StepStrainSound(deltaTime);
}

void BlackHoleGravitation::SetGravitating(bool gravitating) {
    // Only a change gets through, so the music is not set again on each step.
    if (gravitating == m_isGravitating) return;
    m_isGravitating = gravitating;
    if (!gravitating) {
        // UpdateTitleAlert returns early once the ship is not gravitating, so timer and bar have
        // to be cleared here or they would stay frozen on the strip.
        m_blackHoleAlert->m_useTimer = false;
        m_blackHoleAlert->m_useProgress = false;
    }
    SetMusic(gravitating);
}

// The state is set first, then the crew is incapacitated, the mission marked as lost, and the view
// switched to the camera rig with the system overlays off. Each part is skipped on its own if its
// manager or handle is missing.
void BlackHoleGravitation::BecomeTooLate(engine::Transform* ship) {
    m_currentPullState = CurrentPlayerPullState::TooLate;
    if (const OnBoardTargetManager* targets = OnBoardTargetManager::Instance())
        for (const auto& handle : targets->GetAllTargets()) {
            const OnBoardTarget* target = handle.Get();
            CharacterAvatar* character = target ? target->GetAvatar() : nullptr;
            // Targets without an avatar are not crew and are passed over.
            if (!character || EscapedElsewhere(*character)) continue;
            if (CharacterHealthState* health = character->GetHealthState()) health->InstantIncapacitate(true);
        }
    if (MissionEndDetection* end = MissionEndDetection::Instance()) end->SetLostToBlackHole();
    if (engine::Transform* rig = m_blackHoleCameraRig.Get()) {
        // Without a ship the rig is still activated, at the place where it already stands.
        if (ship) rig->SetPosition(ship->GetPosition());
        rig->GetGameObject().SetActive(true);
    }
    if (ContextControl* hub = ContextControl::Instance()) hub->SetShouldShowSystemUIOverlays(false);
}

void BlackHoleGravitation::UpdateTitleAlert() {
    Alert& alert = *m_blackHoleAlert;
    if (!m_isGravitating) return;
    alert.m_useProgress = true;
    const float max = m_maxSpeedIncreaseEnginePower;
    switch (m_currentPullState) {
        case CurrentPlayerPullState::TooLate:
            alert.m_progress = 0.0f;
            alert.m_timer = 0.0f;
            break;
        case CurrentPlayerPullState::Pulling:
            alert.m_useTimer = false;
            // The bar empties as the speed nears the limit: 20 of 50 leaves 0.6. A limit of zero
            // or less counts as reached and shows 0, which also avoids the division.
            alert.m_progress = 1.0f - (max > 0.0f ? std::clamp(m_currentPullSpeed / max, 0.0f, 1.0f) : 1.0f);
            break;
        case CurrentPlayerPullState::DelayStart: {
            const float grace = m_initialNormalCountdown;
            alert.m_useTimer = true;
            // With a grace of 10 s and 4 s used, the bar stands at 0.6 and the timer at 6.
            alert.m_progress = grace > 0.0f ? std::clamp(1.0f - m_initialTimer / grace, 0.0f, 1.0f) : 0.0f;
            // The upper bound is kept at 0 or more because std::clamp is undefined when its upper
            // bound lies below the lower one.
            alert.m_timer = std::clamp(grace - m_initialTimer, 0.0f, std::max(grace, 0.0f));
            break;
        }
    }
}

void BlackHoleGravitation::StepStrainSound(float deltaTime) {
    m_timeSinceLastAudio += deltaTime;
    // The delay starts at 0, so the first step that gets here sounds at once; after that the gaps
    // are random, from 1 to 15 s. Time spent free of the pull is not counted, since Step returns
    // before this call.
    if (m_timeSinceLastAudio <= m_nextAudioDelay) return;
    m_timeSinceLastAudio = 0.0f;
    m_nextAudioDelay = engine::SharedRandom::Range(1.0f, 15.0f);
    ShipSystems* ship = PlayerShip();
    const engine::Component* voice = ship ? ship->GetAudioVoice() : nullptr;
    // Without a ship or voice the event is posted with no object attached.
    engine::Audio::PostEvent(c_strainEvent, voice ? &voice->GetGameObject() : nullptr);
}

void BlackHoleGravitation::SetMusic(bool raised) {
    if (raised == m_musicRaised) return;
    // Remembered even when no trigger is named, so raising and lowering stay paired.
    m_musicRaised = raised;
    if (!m_musicTrigger.empty()) MissionMusicServices::Get().SetMusicTrigger(m_musicTrigger, raised);
}
