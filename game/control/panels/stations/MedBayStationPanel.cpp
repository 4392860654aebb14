/*
 * Shows the medical bay's remaining capacity as a percentage and passes clicks on the leave button
 * to the bay. The figure is polled: SetUpInternal and Update both run UpdatePanel, which looks up
 * the current station afresh. The click subscription made in Awake lasts until OnDestroy.
 */
#include "game/control/panels/stations/MedBayStationPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/PilotStationPanel.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/stations/MedicalBayStation.h"

VX_REGISTER_COMPONENT(MedBayStationPanel);

void MedBayStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_leaveButton", m_leaveButton);
    engine::Field(v, "m_remainingAmountText", m_remainingAmountText);
}

void MedBayStationPanel::Awake() {
    if (UISelectable* leave = m_leaveButton.Get())
        m_leaveSubscription = leave->OnClick.Subscribe(this, &MedBayStationPanel::LeaveMedBay);
}

void MedBayStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    if (UISelectable* leave = m_leaveButton.Get()) leave->OnClick.Unsubscribe(m_leaveSubscription);
}

// Gives null when the panel has no station or one of another type, so both callers have to handle
// a missing bay.
MedicalBayStation* MedBayStationPanel::GetMedicalBay() const { return dynamic_cast<MedicalBayStation*>(GetStation()); }

void MedBayStationPanel::SetUpInternal(CharacterAvatar*, Station*) { UpdatePanel(); }

void MedBayStationPanel::Update() { UpdatePanel(); }

void MedBayStationPanel::LeaveMedBay() {
    MedicalBayStation* bay = GetMedicalBay();
    if (!bay) return;
    DebugLogWrapper::Log("[CONTROL] Medical bay panel: leave");
    bay->LeaveMedBay();
}

void MedBayStationPanel::UpdatePanel() {
    const MedicalBayStation* bay = GetMedicalBay();
    // Without a bay the capacity counts as 0 and the text is still written, so a previous bay's
    // figure does not linger.
    m_percentageText.SetValue(PilotStationPanel::Percent(bay ? bay->GetCapacityNormalised() : 0.0f));
    if (TextSetter* text = m_remainingAmountText.Get()) text->SetText(m_percentageText.GetProcessed());
}
