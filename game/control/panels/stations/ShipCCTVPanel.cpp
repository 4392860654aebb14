/*
 * Connects four buttons to the player ship's cameras, which GetCameras looks up again on each
 * click. Entering locks the cameras and remembers them in m_holdingView; ReleaseView unlocks
 * through that handle rather than a new lookup, so the lock comes off the cameras it was put on
 * even if the ship has changed. Exit, disable and destroy all go through ReleaseView.
 */
#include "game/control/panels/stations/ShipCCTVPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipCCTVPanel);

void ShipCCTVPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enterCCTV", m_enterCCTV);
    engine::Field(v, "m_exitCCTV", m_exitCCTV);
    engine::Field(v, "m_nextCamButton", m_nextCamButton);
    engine::Field(v, "m_prevCamButton", m_prevCamButton);
}

void ShipCCTVPanel::Awake() {
    const struct {
        engine::Handle<UISelectable>& button;
        void (ShipCCTVPanel::*handler)();
    } bindings[] = {{m_enterCCTV, &ShipCCTVPanel::EnterCCTV},
                    {m_exitCCTV, &ShipCCTVPanel::ExitCCTV},
                    {m_nextCamButton, &ShipCCTVPanel::NextCamera},
                    {m_prevCamButton, &ShipCCTVPanel::PrevCamera}};
    // An unset button gets no entry, so the list holds just the subscriptions OnDestroy has to
    // undo.
    for (const auto& b : bindings)
        if (UISelectable* button = b.button.Get())
            m_subscriptions.push_back({button, button->OnClick.Subscribe(this, b.handler)});
}

// Gives up the lock without asking for the view to be switched off; only ExitCCTV does that. If
// OnDestroy follows, its own release finds an empty handle and does nothing.
void ShipCCTVPanel::OnDisable() { ReleaseView(); }

void ShipCCTVPanel::OnDestroy() {
    ReleaseView();
    for (const Subscription& s : m_subscriptions)
        if (UISelectable* button = s.button.Get()) button->OnClick.Unsubscribe(s.id);
    m_subscriptions.clear();
}

// Any link in the chain from hub to ship may be absent, and the result is then null.
ShipCCTVCameras* ShipCCTVPanel::GetCameras() const {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? ship->GetCCTV() : nullptr;
}

void ShipCCTVPanel::EnterCCTV() {
    ShipCCTVCameras* cameras = GetCameras();
    if (!cameras || IsHoldingView()) return;
    cameras->SetManuallyEnabled(true, 0);
    // The request can be refused, so the state is read back before locking. Locking regardless
    // would pin a view that is not in manual mode and mark it as held by this panel.
    if (cameras->GetState() != ShipCCTVCameras::State::ManuallyActivated) return;
    cameras->SetLocked(true);
    m_holdingView = cameras;
}

void ShipCCTVPanel::ReleaseView() {
    if (ShipCCTVCameras* held = m_holdingView.Get()) held->SetLocked(false);
    m_holdingView = nullptr;
}

void ShipCCTVPanel::ExitCCTV() {
    // The lock has to go first: the cameras refuse manual changes while locked, so the switch-off
    // below would be ignored.
    ReleaseView();
    if (ShipCCTVCameras* cameras = GetCameras()) cameras->SetManuallyEnabled(false, 0);
}

void ShipCCTVPanel::NextCamera() {
    if (ShipCCTVCameras* cameras = GetCameras()) cameras->NextCamera();
}

void ShipCCTVPanel::PrevCamera() {
    if (ShipCCTVCameras* cameras = GetCameras()) cameras->PrevCamera();
}
