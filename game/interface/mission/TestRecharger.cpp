/*
 * Each click on the button starts a routine that raises the button's progress frame by frame until
 * the set time has passed.
 */
#include "game/interface/mission/TestRecharger.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/buttons/RechargeButton.h"

VX_REGISTER_COMPONENT(TestRecharger);

void TestRecharger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeButton", m_rechargeButton);
    engine::Field(v, "m_timeToRecharge", m_timeToRecharge);
}

void TestRecharger::Start() {
    RechargeButton* button = m_rechargeButton.Get();
    if (!button) return;
    m_clickSubscription = button->OnClick.Subscribe(this, &TestRecharger::OnClicked);
    // Kept apart from m_rechargeButton, which SetButton may change later, so OnDestroy
    // unsubscribes from the button that was really subscribed to.
    m_subscribedButton = button;
}

void TestRecharger::OnDestroy() {
    if (RechargeButton* button = m_subscribedButton.Get()) button->OnClick.Unsubscribe(m_clickSubscription);
    m_subscribedButton.Reset();
}

void TestRecharger::OnClicked() { StartRoutine(Recharge()); }

engine::Routine TestRecharger::Recharge() {
    float elapsed = 0.0f;
    // With 1 s and frames of 0.25 s the button gets 0, 0.25, 0.5 and 0.75, then 1 after the loop.
    // A time of zero skips the loop, so nothing is divided by zero.
    while (elapsed < m_timeToRecharge) {
        if (RechargeButton* button = m_rechargeButton.Get()) button->SetRechargeProgress(elapsed / m_timeToRecharge);
        co_await engine::NextFrame();
        elapsed += static_cast<float>(engine::Time::DeltaTime());
    }
    if (RechargeButton* button = m_rechargeButton.Get()) button->SetRechargeProgress(1.0f);
}
