// Four buttons that open, close and cycle the ship's security-camera view. The view itself refuses
// manual changes while locked and will not open over the tagging view.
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
    void OnDestroy() override;

    void EnterCCTV();
    void ExitCCTV();
    void NextCamera();
    void PrevCamera();
    // The player ship's cameras; none outside a mission.
    ShipCCTVCameras* GetCameras() const;

    engine::Handle<UISelectable> m_enterCCTV;
    engine::Handle<UISelectable> m_exitCCTV;
    engine::Handle<UISelectable> m_nextCamButton;
    engine::Handle<UISelectable> m_prevCamButton;

private:
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    std::vector<Subscription> m_subscriptions;
};
