// Four buttons that open, close and cycle the ship's security-camera view. The view itself refuses
// manual changes while locked and will not open over the tagging view. A manual view lasts only
// while something keeps asking for it, so the panel holds it open with a lock of its own from
// its enter button until its exit button, or until the panel goes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/Event.h"

class ShipCCTVCameras;
class UISelectable;

class ShipCCTVPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnterCCTV();
    void ExitCCTV();
    void NextCamera();
    void PrevCamera();
    // The player ship's cameras; none outside a mission.
    ShipCCTVCameras* GetCameras() const;
    bool IsHoldingView() const { return m_holdingView.Get() != nullptr; }

    engine::Handle<UISelectable> m_enterCCTV;
    engine::Handle<UISelectable> m_exitCCTV;
    engine::Handle<UISelectable> m_nextCamButton;
    engine::Handle<UISelectable> m_prevCamButton;

private:
    void ReleaseView();

    engine::Handle<ShipCCTVCameras> m_holdingView;
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    std::vector<Subscription> m_subscriptions;
};
