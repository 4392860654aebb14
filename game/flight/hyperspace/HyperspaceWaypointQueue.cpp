/*
 * Keeps the order in which ships use a gate and passes each ship's progress on to the gate's
 * state. Booking appends a request, the request at the head takes the signals that move it and the
 * gate together, and a later queue update drops the finished head and readies the next. Requests
 * are shared with the ships and can outlive both queue and gate, so each reaches the gate through
 * a handle and has its queue pointer cleared when it leaves.
 */
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"

#include "game/flight/hyperspace/JumpGate.h"

HyperspaceRequest::HyperspaceRequest(JumpGate* startPoint, HyperspaceWaypointQueue* queue)
    : m_startPoint(startPoint), m_queue(queue) {}

JumpGate* HyperspaceRequest::GetStartPoint() const { return m_startPoint.Get(); }

void HyperspaceRequest::SetGateState(int state) const {
    if (JumpGate* gate = m_startPoint.Get()) gate->SetState(static_cast<JumpGate::State>(state));
}

void HyperspaceRequest::SignalReady() {
    if (m_state == State::Queued) m_state = State::Ready;
}

void HyperspaceRequest::SignalCharging() {
    if (m_state != State::Ready) return;
    m_state = State::Charging;
    SetGateState(static_cast<int>(JumpGate::State::Charging));
}

void HyperspaceRequest::SignalCharged() {
    if (m_state != State::Charging) return;
    m_state = State::Charged;
    SetGateState(static_cast<int>(JumpGate::State::Charged));
}

void HyperspaceRequest::SignalJumpComplete() {
    if (m_state != State::Charged) return;
    m_state = State::Complete;
    SetGateState(static_cast<int>(JumpGate::State::Available));
}

void HyperspaceRequest::SignalCancelled() {
    // Checked before the state changes: IsActiveRequest reads the state, and would say no once
    // this request is Complete.
    if (m_state != State::Complete && m_queue && m_queue->IsActiveRequest(this))
        SetGateState(static_cast<int>(JumpGate::State::Available));
    m_state = State::Complete;
}

HyperspaceWaypointQueue::~HyperspaceWaypointQueue() {
    for (const auto& request : m_requests) request->m_queue = nullptr;
}

std::shared_ptr<HyperspaceRequest> HyperspaceWaypointQueue::BookWaypoint() {
    auto request = std::make_shared<HyperspaceRequest>(m_owner, this);
    m_requests.push_back(request);
    // Behind a Complete head that is not yet removed, the new request stays Queued until
    // UpdateQueue reaches it.
    if (m_requests.front()->GetState() == HyperspaceRequest::State::Queued) m_requests.front()->SignalReady();
    return request;
}

void HyperspaceWaypointQueue::UpdateQueue() {
    if (m_requests.empty() || m_requests.front()->GetState() != HyperspaceRequest::State::Complete) return;
    m_requests.front()->m_queue = nullptr;
    m_requests.erase(m_requests.begin());
    // A request cancelled while waiting is already Complete and ignores this; the next call
    // removes it.
    if (!m_requests.empty()) m_requests.front()->SignalReady();
}

bool HyperspaceWaypointQueue::IsActiveRequest(const HyperspaceRequest* request) const {
    if (m_requests.empty() || m_requests.front().get() != request) return false;
    const HyperspaceRequest::State s = request->GetState();
    return s == HyperspaceRequest::State::Ready || s == HyperspaceRequest::State::Charging ||
           s == HyperspaceRequest::State::Charged;
}
