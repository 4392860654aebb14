/*
 * Lets the engineer pick one reactor-driven system and shift power units into or out of it. A
 * click on a station button goes out through the static OnStationSelected event, and the enabled
 * rows compare its index with their own to turn their selection on or off. The selected row then
 * checks its system each frame and switches its two buttons when the answer changes, while clicks
 * on those go to the ship's reactor. The up and down subscriptions last from Awake to OnDestroy,
 * the selection ones from OnEnable to OnDisable.
 */
#include "game/control/panels/engineer/EngineerStationPanelReactorDrivenSystemAllocator.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/panels/reactor/PlayerShipReactor.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"

VX_REGISTER_COMPONENT(EngineerStationPanelReactorDrivenSystemAllocator);

// Shared by all rows and outlives them, so a row has to drop its subscription before it is
// destroyed.
engine::Event<int> EngineerStationPanelReactorDrivenSystemAllocator::OnStationSelected;

void EngineerStationPanelReactorDrivenSystemAllocator::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_upButton", m_upButton);
    engine::Field(v, "m_downButton", m_downButton);
    engine::Field(v, "m_systemIndex", m_systemIndex);
    engine::Field(v, "m_lockedIcon", m_lockedIcon);
    engine::Field(v, "m_showLocked", m_showLocked);
    engine::Field(v, "m_stationButton", m_stationButton);
}

ReactorDrivenSystem* EngineerStationPanelReactorDrivenSystemAllocator::GetSystem() const {
    // Looked up afresh on each call and null until the ship exists, so callers test the result
    // before using it.
    return FindReactorSystem(FindPlayerShipReactor(), m_systemIndex);
}

void EngineerStationPanelReactorDrivenSystemAllocator::Awake() {
    if (UISelectable* up = m_upButton.Get())
        m_upSubscription = up->OnClick.Subscribe(this, &EngineerStationPanelReactorDrivenSystemAllocator::AddPower);
    if (UISelectable* down = m_downButton.Get())
        m_downSubscription =
            down->OnClick.Subscribe(this, &EngineerStationPanelReactorDrivenSystemAllocator::RemovePower);
    // Lets OnDestroy skip the buttons of a row whose Awake never ran.
    m_buttonsBound = true;
}

void EngineerStationPanelReactorDrivenSystemAllocator::Start() {
    if (m_systemIndex == 0) StartRoutine(SelectFirstAfterDelay());
}

engine::Routine EngineerStationPanelReactorDrivenSystemAllocator::SelectFirstAfterDelay() {
    co_await engine::WaitSeconds(c_firstSelectionDelay);
    // Sends the same event as a click, so the rows listening by then take or drop their selection
    // together with this one.
    HandleStationClick();
}

void EngineerStationPanelReactorDrivenSystemAllocator::OnEnable() {
    // A second enable without a disable would overwrite the stored ids, and the first
    // subscriptions could no longer be removed.
    if (m_listening) return;
    m_selectedSubscription =
        OnStationSelected.Subscribe(this, &EngineerStationPanelReactorDrivenSystemAllocator::HandleStationSelected);
    if (TwoStateButton* button = m_stationButton.Get())
        m_stationClickSubscription =
            button->OnClick.Subscribe(this, &EngineerStationPanelReactorDrivenSystemAllocator::HandleStationClick);
    m_listening = true;
}

// Runs from both OnDisable and OnDestroy; m_listening turns the second call into a no-op.
void EngineerStationPanelReactorDrivenSystemAllocator::Unsubscribe() {
    if (!m_listening) return;
    OnStationSelected.Unsubscribe(m_selectedSubscription);
    if (TwoStateButton* button = m_stationButton.Get()) button->OnClick.Unsubscribe(m_stationClickSubscription);
    m_listening = false;
}

void EngineerStationPanelReactorDrivenSystemAllocator::OnDisable() { Unsubscribe(); }

void EngineerStationPanelReactorDrivenSystemAllocator::OnDestroy() {
    Unsubscribe();
    if (!m_buttonsBound) return;
    if (UISelectable* up = m_upButton.Get()) up->OnClick.Unsubscribe(m_upSubscription);
    if (UISelectable* down = m_downButton.Get()) down->OnClick.Unsubscribe(m_downSubscription);
    m_buttonsBound = false;
}

void EngineerStationPanelReactorDrivenSystemAllocator::HandleStationClick() { OnStationSelected.Invoke(m_systemIndex); }

void EngineerStationPanelReactorDrivenSystemAllocator::HandleStationSelected(int index) {
    const bool selected = index == m_systemIndex;
    if (selected != m_bisSelectedStation) SetAsSelectedStation(selected);
}

// Works out which buttons may act: with a maximum of 4, 0 functional units allow up alone, 2 allow
// both and 4 allow down alone. A locked system turns both off when m_showLocked is set; without it
// the buttons follow the unit counts, and AddPower and RemovePower do the refusing.
void EngineerStationPanelReactorDrivenSystemAllocator::ComputeButtons(const ReactorDrivenSystem& system, bool locked,
                                                                      bool& up, bool& down) const {
    if (m_showLocked && locked) {
        up = down = false;
        return;
    }
    const int functional = system.GetCurrentFunctionalPowerUnits();
    up = functional < system.GetMaxUnits();
    down = functional > 0;
}

void EngineerStationPanelReactorDrivenSystemAllocator::ApplyButtons(bool up, bool down) {
    if (UISelectable* button = m_upButton.Get()) button->SetInteractionEnabled(up);
    if (UISelectable* button = m_downButton.Get()) button->SetInteractionEnabled(down);
    m_upIsSelectable = up;
    m_downIsSelectable = down;
}

void EngineerStationPanelReactorDrivenSystemAllocator::SetAsSelectedStation(bool selected) {
    m_bisSelectedStation = selected;
    if (TwoStateButton* button = m_stationButton.Get()) button->SetHighlighted(selected);
    // A row losing its selection leaves the buttons as they are; AddPower and RemovePower ignore
    // its clicks.
    if (!selected) return;
    const ReactorDrivenSystem* system = GetSystem();
    if (!system) return;
    bool up = false;
    bool down = false;
    ComputeButtons(*system, system->IsLocked(), up, down);
    ApplyButtons(up, down);
}

void EngineerStationPanelReactorDrivenSystemAllocator::Update() {
    const ReactorDrivenSystem* system = GetSystem();
    if (!system) return;
    // m_isLocked is refreshed before ComputeButtons reads it below, and for unselected rows too,
    // so their lock icons stay current. With m_showLocked off it keeps its value, which
    // ComputeButtons then ignores.
    if (m_showLocked && system->IsLocked() != m_isLocked) {
        m_isLocked = system->IsLocked();
        if (engine::GameObject* icon = m_lockedIcon.Get()) icon->SetActive(m_isLocked);
    }
    if (!m_bisSelectedStation) return;
    bool up = false;
    bool down = false;
    ComputeButtons(*system, m_isLocked, up, down);
    if (up != m_upIsSelectable || down != m_downIsSelectable) ApplyButtons(up, down);
}

void EngineerStationPanelReactorDrivenSystemAllocator::AddPower() {
    ReactorDrivenSystem* system = GetSystem();
    // A refusal here is silent, with no log line or sound; the unable event is for a move that
    // gets past this check and fails.
    if (!m_bisSelectedStation || !system || system->IsLocked()) return;
    ShipReactor* reactor = FindPlayerShipReactor();
    const bool moved = reactor && reactor->IncreasePowerToSystem(system, true);
    DebugLogWrapper::Log(std::string("[CONTROL] Engineer panel: add power to ") + system->GetSystemName() +
                         (moved ? "" : " (unable)"));
    engine::Audio::PostEvent(moved ? c_addPowerEvent : c_unableEvent, &GetGameObject());
}

void EngineerStationPanelReactorDrivenSystemAllocator::RemovePower() {
    ReactorDrivenSystem* system = GetSystem();
    if (!m_bisSelectedStation || !system || system->IsLocked()) return;
    ShipReactor* reactor = FindPlayerShipReactor();
    // A missing reactor counts as a failed move, so it is logged and sounded like a refusal by the
    // reactor.
    const bool moved = reactor && reactor->DecreasePowerToSystem(system);
    DebugLogWrapper::Log(std::string("[CONTROL] Engineer panel: remove power from ") + system->GetSystemName() +
                         (moved ? "" : " (unable)"));
    engine::Audio::PostEvent(moved ? c_removePowerEvent : c_unableEvent, &GetGameObject());
}
