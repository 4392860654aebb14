// A jump gate's queue of ships: one ship charges and jumps at a time. A ship books the gate and
// keeps its request; the request at the head of the list is the one whose turn it is, and moves
// the gate through charging and charged as the ship's hyperdrive does.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

class JumpGate;
class HyperspaceWaypointQueue;

class HyperspaceRequest {
public:
    enum class State { Queued = 0, Ready = 1, Charging = 2, Charged = 3, Complete = 4 };

    HyperspaceRequest(JumpGate* startPoint, HyperspaceWaypointQueue* queue);

    State GetState() const { return m_state; }
    JumpGate* GetStartPoint() const;
    // Each signal moves the request on only from the state it expects; out of order it is ignored.
    void SignalReady();
    void SignalCharging();
    void SignalCharged();
    void SignalJumpComplete();
    // Always completes the request. The gate goes back to Available only when this request was
    // the one whose turn it was, so a queued ship leaving never resets another ship's charge.
    void SignalCancelled();

private:
    friend class HyperspaceWaypointQueue;
    void SetGateState(int state) const;

    State m_state = State::Queued;
    engine::Handle<JumpGate> m_startPoint;
    HyperspaceWaypointQueue* m_queue = nullptr;
};

class HyperspaceWaypointQueue {
public:
    explicit HyperspaceWaypointQueue(JumpGate* owner) : m_owner(owner) {}
    HyperspaceWaypointQueue(const HyperspaceWaypointQueue&) = delete;
    HyperspaceWaypointQueue& operator=(const HyperspaceWaypointQueue&) = delete;
    // Requests still held by ships stop reaching a queue that is gone.
    ~HyperspaceWaypointQueue();

    // Appends a request; the head of the list becomes Ready when still Queued, so a ship booking
    // an empty queue is Ready at once.
    std::shared_ptr<HyperspaceRequest> BookWaypoint();
    // A Complete head is removed and the next request, if still Queued, made Ready: at most one
    // removal per call.
    void UpdateQueue();
    int GetNumberOfRequests() const { return static_cast<int>(m_requests.size()); }
    bool IsEmpty() const { return m_requests.empty(); }
    // The head of the list while it is Ready, Charging or Charged.
    bool IsActiveRequest(const HyperspaceRequest* request) const;
    const std::vector<std::shared_ptr<HyperspaceRequest>>& GetRequests() const { return m_requests; }

private:
    JumpGate* m_owner;
    std::vector<std::shared_ptr<HyperspaceRequest>> m_requests;
};
