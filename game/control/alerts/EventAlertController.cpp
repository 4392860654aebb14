/*
 * Keeps a list of raw pointers to alerts owned elsewhere and shows the front of it in the display
 * slots. Each Update finds the player ship once, lets the hyperdrive, reactor and oxygen steps
 * fill in and register or remove the built-in alerts, then sorts the list and hands it to the
 * slots; the sort has to come after those steps or the slots would lag a frame. An alert and the
 * strip know each other through the alert's registered flag and handle, so whichever is destroyed
 * first detaches from the other.
 */
#include "game/control/alerts/EventAlertController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/panels/StationPanelNone.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/IPlayerShipHyperdrive.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "engine/SmallStableSort.h"

VX_REGISTER_COMPONENT(EventAlertController);

using Alert = EventAlertController::ActiveEventAlert;
using Background = EventAlertDisplay::BackgroundType;

namespace {

// Local height given to the station bar's parent while the expanded panel is a StationPanelNone.
constexpr float c_liftAboveReturnBar = 70.0f;

// Without a catalogue or an entry for the key, the key itself is shown, widened character by
// character. That suits the plain ASCII keys used below.
ProcessedStringPtr Text(const char* key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(key) : nullptr;
    return text ? text->GetProcessed()
                : ProcessedString::Make(std::u16string(key, key + std::char_traits<char>::length(key)));
}

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

}  // namespace

// Timer and progress start at 0, so the owner fills them in before the alert is shown. The bar
// text is only read for an alert with progress and no timer.
Alert::ActiveEventAlert(ProcessedStringPtr text, Background background, bool useTimer, bool useProgress, int priority,
                        ProcessedStringPtr barText)
    : m_backgroundType(background),
      m_useTimer(useTimer),
      m_text(std::move(text)),
      m_barText(std::move(barText)),
      m_useProgress(useProgress),
      m_priority(priority) {}

// The list holds raw pointers, so a dying alert has to take itself out. The handle is null if it
// was never registered or has been removed, and then nothing happens.
Alert::~ActiveEventAlert() {
    if (EventAlertController* strip = m_registeredWith.Get()) strip->RemoveActiveAlert(this);
}

int EventAlertController::CompareAlerts(const Alert& a, const Alert& b) {
    if (a.m_priority != b.m_priority) return a.m_priority > b.m_priority ? -1 : 1;
    // Two timed alerts are settled by their timers alone: equal timers of 4 tie even when their
    // progress is 0.2 and 0.7.
    if (a.m_useTimer && b.m_useTimer) {
        if (a.m_timer != b.m_timer) return a.m_timer < b.m_timer ? -1 : 1;
        return 0;
    }
    // Reached when at most one of the two has a timer. A bar against a plain text alert falls
    // through to a tie.
    if (a.m_useProgress && b.m_useProgress && a.m_progress != b.m_progress) return a.m_progress < b.m_progress ? -1 : 1;
    return 0;
}

void EventAlertController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_display", m_display);
    engine::Field(v, "m_stationBarAnimator", m_stationBarAnimator);
    engine::Field(v, "m_displayAwayTeam", m_displayAwayTeam);
}

// The alerts are built first; then the displays of both modes are woken, as the mode can change
// later.
void EventAlertController::Start() {
    CreateBuiltInAlerts();
    for (const auto* slots : {&m_display, &m_displayAwayTeam})
        for (const auto& slot : *slots)
            if (EventAlertDisplay* display = slot.Get()) display->WakeHiddenParts();
}

// Running this again replaces every alert, and the old ones leave the list through their
// destructors. The priorities put reactor and oxygen dangers (98 to 100) ahead of the hyperdrive's
// alerts at 1.
void EventAlertController::CreateBuiltInAlerts() {
    // Room for every built-in alert and the others a mission raises at once, so that an alert
    // shown for the first time takes no memory.
    m_currentActiveAlerts.reserve(c_alertRoom);
    const ProcessedStringPtr& empty = ProcessedString::Empty();
    m_reactorCriticalAlert =
        std::make_unique<Alert>(Text("reactor_status_critical"), Background::Red, true, true, 100, empty);
    m_reactorSubCriticalAlert =
        std::make_unique<Alert>(Text("reactor_status_subcritical"), Background::Red, true, true, 99, empty);
    // Progress without a timer, so its title is written where the others show their time. It
    // shares priority 99 with the subcritical reactor; as only that one is timed, the lower
    // progress goes first.
    m_oxygenAlert = std::make_unique<Alert>(Text("oxygen_system_destroyed_status"), Background::Red, false, true, 99,
                                            Text("oxygen_system_destroyed_title"));
    m_oxygenDamagedAlert =
        std::make_unique<Alert>(Text("oxygen_system_destroyed_status"), Background::Orange, false, false, 98, empty);
    m_hyperJumpWaitingInQueue = std::make_unique<Alert>(Text("hyperdrive_event_status_waiting_in_queue"),
                                                        Background::Green, false, false, 1, empty);
    m_hyperJumpReadyToCharge = std::make_unique<Alert>(Text("hyperdrive_event_status_ready_to_charge"),
                                                       Background::Green, false, false, 1, empty);
    // UpdateHyperdrive switches this timer flag on and off as the charge estimate comes and goes.
    m_hyperJumpCharging =
        std::make_unique<Alert>(Text("hyperdrive_event_status_charging"), Background::Green, true, true, 1, empty);
    // Keep this one last: Update takes its presence as proof that the whole set exists.
    m_hyperJumpCharged =
        std::make_unique<Alert>(Text("hyperdrive_event_status_charged"), Background::Green, false, false, 1, empty);
}

// Alerts owned by other code may outlive the strip. Clearing their flag and handle keeps their
// destructors from calling back here and lets them register with a later strip.
void EventAlertController::OnDestroy() {
    for (Alert* alert : m_currentActiveAlerts) {
        alert->m_isRegistered = false;
        alert->m_registeredWith = nullptr;
    }
    m_currentActiveAlerts.clear();
}

// The flag lives on the alert, so registering again each frame is cheap and leaves its place in
// the list alone.
void EventAlertController::RegisterActiveAlert(Alert* alert) {
    if (!alert || alert->m_isRegistered) return;
    alert->m_isRegistered = true;
    alert->m_registeredWith = this;
    m_currentActiveAlerts.push_back(alert);
}

// Removing an alert that is not registered does nothing, so the update steps can call this every
// frame. The erase keeps the others in order, which ties depend on.
void EventAlertController::RemoveActiveAlert(Alert* alert) {
    if (!alert || !alert->m_isRegistered) return;
    alert->m_isRegistered = false;
    alert->m_registeredWith = nullptr;
    m_currentActiveAlerts.erase(std::remove(m_currentActiveAlerts.begin(), m_currentActiveAlerts.end(), alert),
                                m_currentActiveAlerts.end());
}

void EventAlertController::SetRegistered(Alert* alert, bool registered) {
    if (registered) {
        RegisterActiveAlert(alert);
    } else {
        RemoveActiveAlert(alert);
    }
}

void EventAlertController::Update() {
    // Builds the alerts when Update comes before Start; the steps below use them without null
    // checks.
    if (!m_hyperJumpCharged) CreateBuiltInAlerts();
    const ShipSystems* ship = PlayerShip();
    UpdateHyperdrive(ship);
    UpdateReactor(ship);
    UpdateOxygen(ship);
    SortAndShow();
    UpdateStationBar();
}

void EventAlertController::UpdateHyperdrive(const ShipSystems* ship) {
    const IPlayerShipFlight* flight = ship ? m_flight.Get(ship->GetMotionController()) : nullptr;
    const IPlayerShipHyperdrive* drive = ship ? m_drive.Get(ship->GetMotionController()) : nullptr;
    // Without a ship, flight or drive the state counts as Off, and the drive checks below keep
    // every hyperdrive alert away when there is no drive.
    const HyperspaceState state = flight && drive ? flight->GetHyperspaceState() : HyperspaceState::Off;
    SetRegistered(m_hyperJumpCharged.get(), drive && state == HyperspaceState::Charged);
    if (drive && state == HyperspaceState::Charging) {
        const float estimate = drive->GetEstimatedJumpChargeTimeRemaining();
        m_hyperJumpCharging->m_progress = drive->GetHyperspaceProgress();
        m_hyperJumpCharging->m_timer = estimate;
        // An estimate of exactly -1 turns the timer off, so SortAndShow draws the bar with this
        // alert's empty bar text instead of a time.
        m_hyperJumpCharging->m_useTimer = estimate != -1.0f;
        RegisterActiveAlert(m_hyperJumpCharging.get());
    } else {
        RemoveActiveAlert(m_hyperJumpCharging.get());
    }
    SetRegistered(m_hyperJumpReadyToCharge.get(),
                  drive && state == HyperspaceState::Off && drive->CanStartHyperspaceCharge());
    // Asked apart from the hyperspace state, so this can show next to another hyperdrive alert; at
    // equal priority the two keep their order.
    SetRegistered(m_hyperJumpWaitingInQueue.get(), drive && drive->IsWaitingInHyperspaceQueue());
}

void EventAlertController::UpdateReactor(const ShipSystems* ship) {
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    const ShipSystemHealthReactor* health = reactor ? reactor->GetHealthStatus() : nullptr;
    using S = ShipSystemHealthReactor::CurrentState;
    // A missing ship, reactor or health reads as Normal, which removes both alerts. It also means
    // health is not null inside the branch below.
    const S state = health ? health->GetCurrentState() : S::Normal;
    if (state == S::SubCritical || state == S::Critical) {
        Alert* shown = state == S::SubCritical ? m_reactorSubCriticalAlert.get() : m_reactorCriticalAlert.get();
        // The two reactor alerts exclude each other, so a change of state swaps them within one
        // frame.
        Alert* other = state == S::SubCritical ? m_reactorCriticalAlert.get() : m_reactorSubCriticalAlert.get();
        shown->m_progress = health->GetCurrentCountdownNormalised();
        shown->m_timer = health->GetCurrentCountdownExact();
        RemoveActiveAlert(other);
        RegisterActiveAlert(shown);
    } else {
        RemoveActiveAlert(m_reactorCriticalAlert.get());
        RemoveActiveAlert(m_reactorSubCriticalAlert.get());
    }
}

void EventAlertController::UpdateOxygen(const ShipSystems* ship) {
    const ShipSystemHealth* oxygen = ship ? ship->GetOxygenSystem() : nullptr;
    // Destroyed is tested before unreliable, so at most one of the two oxygen alerts is
    // registered.
    if (oxygen && oxygen->IsDestroyed()) {
        float sum = 0.0f;
        int rooms = 0;
        if (const ShipRoomLookup* lookup = ship->GetShipRoomLookup()) {
            for (const auto& room : lookup->GetAllRooms()) {
                const ShipRoomArea* area = room.Get();
                const ShipRoomAtmosphere* atmosphere = area ? area->GetAtmosphere() : nullptr;
                // Rooms without an atmosphere count in neither the sum nor the divisor, so they
                // don't drag the average down.
                if (!atmosphere) continue;
                sum += atmosphere->GetRoomOxygenNormalised();
                ++rooms;
            }
        }
        // The bar shows the ship's mean oxygen: rooms at 1.0, 0.5 and 0.0 give 0.5. With no room
        // to count it is 0, which also avoids dividing by zero.
        m_oxygenAlert->m_progress = rooms > 0 ? sum / static_cast<float>(rooms) : 0.0f;
        RegisterActiveAlert(m_oxygenAlert.get());
        RemoveActiveAlert(m_oxygenDamagedAlert.get());
    } else {
        SetRegistered(m_oxygenDamagedAlert.get(), oxygen && oxygen->IsUnreliable());
        RemoveActiveAlert(m_oxygenAlert.get());
    }
}

void EventAlertController::SortAndShow() {
    // A stable sort: alerts that tie keep the order they were registered in.
    engine::SmallStableSort(m_currentActiveAlerts.begin(), m_currentActiveAlerts.end(),
                            [](const Alert* a, const Alert* b) { return CompareAlerts(*a, *b) < 0; });
    const bool awayTeam = MissionAwayTeamServices::Get().IsAwayTeamMode();
    // The other mode's slots are hidden on every call, so a mode change clears them without being
    // noticed separately.
    for (const auto& slot : awayTeam ? m_display : m_displayAwayTeam)
        if (EventAlertDisplay* display = slot.Get()) display->Hide();
    const auto& slots = awayTeam ? m_displayAwayTeam : m_display;
    // Slot i shows alert i. Slots past the end of the list are hidden, and alerts past the last
    // slot stay registered and wait for a place.
    for (size_t i = 0; i < slots.size(); ++i) {
        EventAlertDisplay* display = slots[i].Get();
        if (!display) continue;
        if (i >= m_currentActiveAlerts.size()) {
            display->Hide();
            continue;
        }
        const Alert& alert = *m_currentActiveAlerts[i];
        // Progress is tested first: an alert with a timer but no progress is shown as text only.
        if (!alert.m_useProgress) {
            display->Show(alert.m_text, alert.m_backgroundType);
        } else if (alert.m_useTimer) {
            display->Show(alert.m_text, alert.m_progress, alert.m_timer, alert.m_backgroundType);
        } else {
            display->Show(alert.m_text, alert.m_progress, alert.m_backgroundType, alert.m_barText);
        }
    }
}

void EventAlertController::UpdateStationBar() {
    const ContextControl* hub = ContextControl::Instance();
    const StationPanelSwitcher* switcher = hub ? hub->m_stationPanelDisplay.Get() : nullptr;
    // Expanded, not merely shown: the collapsed return bar peeks at the screen's edge all along.
    const bool expanded = switcher && switcher->IsStationPanelExpanded();
    engine::Animator* animator = m_stationBarAnimator.Get();
    if (!animator) return;
    static const std::string c_showingParameter = "IsStationPanelShowing";  // built once: asked every frame
    animator->SetBool(c_showingParameter, expanded);
    if (engine::Transform* parent = animator->GetTransform().GetParent()) {
        // The panel is only asked for when expanded, which also guarantees the switcher is not
        // null.
        const bool returnBar = expanded && dynamic_cast<StationPanelNone*>(switcher->GetExpandedStationPanel());
        // Written every frame, zero included, so any other offset given to this parent is lost.
        parent->SetLocalPosition(returnBar ? engine::Vector3(0.0f, c_liftAboveReturnBar, 0.0f) : engine::Vector3::Zero);
    }
}
