// A test bench for the recharge button: each click runs the button through a recharge of
// m_timeToRecharge seconds of game time, its progress rising from 0 to 1.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

class RechargeButton;

class TestRecharger : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetButton(RechargeButton* button) { m_rechargeButton = button; }
    void SetTimeToRecharge(float seconds) { m_timeToRecharge = seconds; }

private:
    void OnClicked();
    engine::Routine Recharge();

    engine::Handle<RechargeButton> m_rechargeButton;
    float m_timeToRecharge = 1.0f;
    engine::Handle<RechargeButton> m_subscribedButton;
    engine::SubscriptionId m_clickSubscription = 0;
};
