/*
 * Counts down a randomly drawn time on an alert, then sends the player ship through a wormhole to
 * the area given to SetUp. Awake draws the time and creates the alert that Tick writes to, so it
 * must run before the first Tick. SetUp has to store the target before the countdown ends, because
 * the jump reads it then. A separate countdown, restarted on each enabling, triggers one spoken
 * line.
 */
#include "game/missions/hazards/UnstableWormholeAreaController.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishWormhole.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartWormhole.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/areas/AreaData.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(UnstableWormholeAreaController);

void UnstableWormholeAreaController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_unstableWormholeMinTime", m_unstableWormholeMinTime);
    engine::Field(v, "m_unstableWormholeMaxTime", m_unstableWormholeMaxTime);
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
    engine::Field(v, "m_timeToStabiliseText", m_timeToStabiliseText);
}

void UnstableWormholeAreaController::Awake() {
    // Sorting the bounds lets content give them in either order: 90 and 60 draw from the same
    // range as 60 and 90.
    const float low = std::min(m_unstableWormholeMinTime, m_unstableWormholeMaxTime);
    const float high = std::max(m_unstableWormholeMinTime, m_unstableWormholeMaxTime);
    // m_timer runs down while m_startTimer keeps the drawn value, which the progress fraction is
    // measured against.
    m_timer = m_startTimer = engine::SharedRandom::Range(low, high);
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(m_timeToStabiliseText) : nullptr;
    m_timeToStabiliseAlert = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Red, true, true, 100,
        ProcessedString::Empty());
    m_timeToStabiliseAlert->m_progress = 1.0f;
    m_timeToStabiliseAlert->m_timer = m_timer;
    // The strip gets a plain pointer while this component keeps ownership, so the alert must stay
    // alive as long as it is registered.
    if (EventAlertController* strip = EventAlertController::Instance())
        strip->RegisterActiveAlert(m_timeToStabiliseAlert.get());
}

void UnstableWormholeAreaController::OnEnable() { m_speechCountdown = c_speechDelay; }

void UnstableWormholeAreaController::SetUp(AreaData* targetArea) {
    m_finalTargetArea = targetArea;
    // Actions run in list order, after the target is stored; handles that no longer resolve are
    // skipped.
    for (const auto& action : m_actionsToFire)
        if (MissionEventAction* a = action.Get()) a->PerformAction();
}

void UnstableWormholeAreaController::SayStabilising() {
    // The line is a named text the ship's computer says, not one of its fixed system warnings.
    ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance();
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(c_stabilisingSpeech) : nullptr;
    if (computer && text) computer->DoCustomRequest(text->GetProcessed(), 0.0f);
}

void UnstableWormholeAreaController::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void UnstableWormholeAreaController::Tick(float deltaTime) {
    // A negative value means nothing is due. The line is said on the frame that crosses zero, and
    // the value then stays negative until OnEnable sets it to 3 s again.
    if (m_speechCountdown >= 0.0f) {
        m_speechCountdown -= deltaTime;
        if (m_speechCountdown < 0.0f) SayStabilising();
    }
    // Placed after the speech countdown, so a pending line is still said once the jump has begun.
    if (m_startedReturnJump) return;
    auto& alert = *m_timeToStabiliseAlert;
    alert.m_useTimer = true;
    alert.m_useProgress = true;
    // The alert shows the time before this frame is taken off. With 80 s drawn and 20 s left, the
    // progress is 20 / 80 = 0.25; a drawn time of 0 gives 0 instead of a division by zero.
    alert.m_timer = std::max(m_timer, 0.0f);
    alert.m_progress = m_startTimer > 0.0f ? m_timer / m_startTimer : 0.0f;
    m_timer -= deltaTime;
    if (m_timer < 0.0f) StartReturnJump();
}

void UnstableWormholeAreaController::StartReturnJump() {
    // Set before anything can return early, so the jump is tried once only, even when no ship is
    // found.
    m_startedReturnJump = true;
    if (EventAlertController* strip = EventAlertController::Instance())
        strip->RemoveActiveAlert(m_timeToStabiliseAlert.get());
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    if (!ship) return;
    // A ship without this kind of navigation still jumps; one without the motion control below
    // does not.
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem())) navigation->ClearAll();
    auto* motion = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    if (!motion) return;
    // The start is added before the finish, and only the finish carries the target area.
    motion->AddInstruction(std::make_shared<PlayerShipMotionInstructionStartWormhole>(ship, nullptr), true);
    motion->AddInstruction(
        std::make_shared<PlayerShipMotionInstructionFinishWormhole>(ship, m_finalTargetArea, nullptr, nullptr), false);
}
