/*
 * Polls the station and its beam on each update, gathers what it finds into a BeamFacts and has
 * Decide turn that into a View, which UpdatePanel writes to the widgets. Decide touches neither
 * the beam nor the widgets, so its rules can be run on plain facts. Clicks go to Activate and
 * Eject, which query the beam again, since the buttons reflect only the last refresh. The language
 * keys on display are remembered, so a text is set only when its key changes.
 */
#include "game/control/panels/stations/TractorBeamStationPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/ITractorBeamAlignmentTarget.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamStationPanel);

void TractorBeamStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_activateButton", m_activateButton);
    engine::Field(v, "m_ejectButton", m_ejectButton);
    engine::Field(v, "m_ejectOrDepositText", m_ejectOrDepositText);
    engine::Field(v, "m_disabledTextActiveWrapper", m_disabledTextActiveWrapper);
    engine::Field(v, "m_disabledTextDepositActiveWrapper", m_disabledTextDepositActiveWrapper);
    engine::Field(v, "m_disabledTextSet", m_disabledTextSet);
    engine::Field(v, "m_disabledDepositTextSet", m_disabledDepositTextSet);
    engine::Field(v, "m_reasonNoSpace", m_reasonNoSpace);
    engine::Field(v, "m_reasonNoItem", m_reasonNoItem);
    engine::Field(v, "m_reasonCargoBayBlocked", m_reasonCargoBayBlocked);
    engine::Field(v, "m_reasonNoCargo", m_reasonNoCargo);
    engine::Field(v, "m_reasonUnejectable", m_reasonUnejectable);
    engine::Field(v, "m_reasonNotAlignedForDeposit", m_reasonNotAlignedForDeposit);
    engine::Field(v, "m_aligningText", m_aligningText);
    engine::Field(v, "m_noTargetText", m_noTargetText);
    engine::Field(v, "m_targetName", m_targetName);
    engine::Field(v, "m_targetNameText", m_targetNameText);
}

void TractorBeamStationPanel::Awake() {
    // Storing the button with its id lets OnDestroy unsubscribe from the same button even if the
    // field has changed by then.
    if (UISelectable* b = m_activateButton.Get())
        m_activate = {b, b->OnClick.Subscribe(this, &TractorBeamStationPanel::Activate)};
    if (UISelectable* b = m_ejectButton.Get())
        m_eject = {b, b->OnClick.Subscribe(this, &TractorBeamStationPanel::Eject)};
}

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

static void Enable(UISelectable* button, bool enabled) {
    // Called on each refresh, so it writes only on a change; a null button is ignored.
    if (button && button->IsInteractionEnabled() != enabled) button->SetInteractionEnabled(enabled);
}

// Sets the look for a panel with nothing to work on. While there is no beam, UpdatePanel returns
// before it reaches the two reason wrappers and the aligning text, so what is set here for them
// stays until a beam exists.
void TractorBeamStationPanel::Start() {
    Show(m_disabledTextActiveWrapper, true);
    Show(m_disabledTextDepositActiveWrapper, true);
    Show(m_noTargetText, true);
    Show(m_aligningText, false);
}

void TractorBeamStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    for (Subscription* s : {&m_activate, &m_eject})
        if (UISelectable* b = s->button.Get()) b->OnClick.Unsubscribe(s->id);
}

TractorBeamStation* TractorBeamStationPanel::GetTractorBeamStation() const {
    return dynamic_cast<TractorBeamStation*>(GetStation());
}

TractorBeam* TractorBeamStationPanel::GetTractorBeam() const {
    const TractorBeamStation* station = GetTractorBeamStation();
    return station ? station->GetTractorBeam() : nullptr;
}

void TractorBeamStationPanel::SetUpInternal(CharacterAvatar*, Station*) { UpdatePanel(); }

void TractorBeamStationPanel::Update() { UpdatePanel(); }

void TractorBeamStationPanel::Activate() {
    TractorBeam* beam = GetTractorBeam();
    if (!beam || !beam->CanGrab()) return;
    DebugLogWrapper::Log("[CONTROL] Tractor beam panel: grab");
    beam->GrabObject();
}

void TractorBeamStationPanel::Eject() {
    TractorBeam* beam = GetTractorBeam();
    if (!beam || !beam->HasBlockingItem()) return;
    // WillDeposit only picks the log line; the beam gets the same EjectObject call either way. It
    // is asked before that call, which may change the answer.
    DebugLogWrapper::Log(beam->WillDeposit() ? "[CONTROL] Tractor beam panel: deposit"
                                             : "[CONTROL] Tractor beam panel: eject");
    beam->EjectObject();
}

// Settles the grab side first, then the eject side. The two are independent except that the
// unaligned-deposit branch rewrites the grab reason and a charged hyperdrive overrides both
// buttons at the end.
TractorBeamStationPanel::View TractorBeamStationPanel::Decide(const BeamFacts& f) const {
    View v;
    if (f.canGrab) {
        // When a grab is possible but nobody mans the station, the button is disabled with no
        // reason shown.
        v.grabEnabled = f.manned;
    } else {
        v.grabReasonShown = true;
        // The order sets which reason wins: a missing target hides a held item, and a held item
        // hides a taken slot. If none of the three applies, the key stays empty and SetKey keeps
        // the text already on display.
        if (!f.hasGrabTarget)
            v.grabReason = m_reasonNoItem;
        else if (f.hasBlockingItem)
            v.grabReason = m_reasonNoSpace;
        else if (!f.cargoBaySlotFree)
            v.grabReason = m_reasonCargoBayBlocked;
    }
    if (!f.canEjectOrDeposit) {
        // An unejectable item can only be deposited, so the button is labelled for that even while
        // it is unavailable. Being unejectable also outranks a taken slot as the reason: with both
        // true, m_reasonUnejectable is shown.
        const bool deposit = f.hasBlockingItem && f.unejectable;
        v.ejectLabel = deposit ? "tractorbeam_panel_deposit" : "tractorbeam_panel_eject";
        v.ejectReason = deposit                                    ? m_reasonUnejectable
                        : f.hasBlockingItem && !f.cargoBaySlotFree ? m_reasonCargoBayBlocked
                                                                   : m_reasonNoCargo;
        v.ejectReasonShown = true;
    } else if ((f.unejectable || f.willDeposit) && f.willDeposit) {
        // A pending deposit lands here whether or not the item is unejectable, so the next branch
        // sees only unejectable items that will not be deposited yet.
        v.ejectLabel = "tractorbeam_panel_deposit";
        v.ejectEnabled = f.manned;
    } else if (f.unejectable) {
        v.ejectLabel = "tractorbeam_panel_deposit";
        v.ejectReasonShown = true;
        v.ejectReason = m_reasonNotAlignedForDeposit;
        // Replaces the reason chosen above: with no target and an unaligned item held, "no item"
        // becomes "cargo bay blocked". grabReasonShown is left alone, so the new reason is visible
        // only if a grab was already impossible.
        v.grabReason = m_reasonCargoBayBlocked;
    } else if (f.canEject) {
        v.ejectLabel = "tractorbeam_panel_eject";
        v.ejectEnabled = f.manned;
    } else {
        v.ejectLabel = "tractorbeam_panel_eject";
        v.ejectReasonShown = true;
        // The item is not flagged unejectable, but the beam cannot eject it now; the same reason
        // covers both cases.
        v.ejectReason = m_reasonUnejectable;
    }
    // Has to come last, so that it overrides whatever the branches enabled. The reasons stay as
    // they were, so a button that was ready is disabled without a text.
    if (f.hyperdriveCharged) v.grabEnabled = v.ejectEnabled = false;
    return v;
}

void TractorBeamStationPanel::SetKey(TextSetter* text, const std::string& key, std::string& shown) {
    // An empty key means "leave the text as it is", not "clear it". The remembered key is updated
    // only after the text is really set, so a text that is missing now still gets its key once it
    // appears.
    if (!text || key.empty() || key == shown) return;
    text->SetTextFromLanguageString(key);
    shown = key;
}

void TractorBeamStationPanel::UpdatePanel() {
    TractorBeamStation* station = GetTractorBeamStation();
    TractorBeam* beam = GetTractorBeam();
    BeamFacts f;
    f.manned = station && station->GetOccupiedBy() != nullptr;

    // The target shown is the first one found of the object to be grabbed, the station's alignment
    // target and the item already held.
    engine::Component* target = beam ? static_cast<engine::Component*>(beam->m_toGrab.Get()) : nullptr;
    if (!target && station) target = station->GetCurrentAlignTarget();
    if (!target && beam) target = beam->m_blockingItem.Get();
    Show(m_noTargetText, !target);
    Show(m_targetName, target != nullptr);
    // The name is set only when the target changes. Losing the target writes no name, since the
    // cast of null gives null; the name is hidden by the wrapper above instead.
    if (target != m_targetShown.Get()) {
        m_targetShown = target;
        if (auto* named = dynamic_cast<ITractorBeamAlignmentTarget*>(target); named && m_targetNameText)
            m_targetNameText->SetText(named->GetObjectName());
    }

    if (!beam) return;
    f.beamActive = beam->IsTractorBeamActive();
    // Decide has no rule for a running beam, so this case is settled here: both buttons off, no
    // reasons, no aligning text. The language keys are left untouched, so the remembered ones
    // still match the texts when Decide takes over again.
    if (f.beamActive) {
        Enable(m_activateButton.Get(), false);
        Enable(m_ejectButton.Get(), false);
        Show(m_disabledTextActiveWrapper, false);
        Show(m_disabledTextDepositActiveWrapper, false);
        Show(m_aligningText, false);
        return;
    }
    Show(m_aligningText, beam->IsAligning());
    f.canGrab = beam->CanGrab();
    f.hasGrabTarget = beam->m_toGrab.Get() != nullptr;
    f.hasBlockingItem = beam->HasBlockingItem();
    f.cargoBaySlotFree = TractorBeamServices::Get().IsCargoBayDockAvailable();
    f.canEjectOrDeposit = beam->CanEjectOrDeposit();
    f.unejectable = beam->IsUnejectable();
    f.willDeposit = beam->WillDeposit();
    f.canEject = beam->CanEject();
    const ShipSystems* ship = station ? station->GetGameObject().GetComponentInParent<ShipSystems>() : nullptr;
    const auto* flight = dynamic_cast<const IPlayerShipFlight*>(ship ? ship->GetMotionController() : nullptr);
    // If no ship is found among the station's parents, or its motion controller is no
    // IPlayerShipFlight, the drive counts as not charged and locks nothing.
    f.hyperdriveCharged = flight && flight->GetHyperspaceState() == HyperspaceState::Charged;

    const View v = Decide(f);
    Enable(m_activateButton.Get(), v.grabEnabled);
    Show(m_disabledTextActiveWrapper, v.grabReasonShown);
    // Each of the three texts has its own remembered key; sharing one would make SetKey skip a
    // text whose neighbour had just been given the same key.
    SetKey(m_disabledTextSet.Get(), v.grabReason, m_grabReasonShown);
    Enable(m_ejectButton.Get(), v.ejectEnabled);
    Show(m_disabledTextDepositActiveWrapper, v.ejectReasonShown);
    SetKey(m_disabledDepositTextSet.Get(), v.ejectReason, m_ejectReasonShown);
    SetKey(m_ejectOrDepositText.Get(), v.ejectLabel, m_ejectLabelShown);
}
