/*
 * Runs the show and withdraw cycle of a top-bar line whose content subclasses build.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismTopBarLine.h"

#include "game/interface/screens/TopBarRequest.h"

void AwayTeamMechanismTopBarLine::Start() {
    if (!m_request) m_request = Build();
}

void AwayTeamMechanismTopBarLine::DoSwitchOn() {
    if (m_isShowing || (IsOnceOnly() && m_hasShown)) return;
    // An on signal may come before Start has run, so the request is built here if it is still
    // missing.
    if (!m_request) m_request = Build();
    m_isShowing = true;
    m_hasShown = true;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find()) queue->RegisterRequest(m_request);
    OnShown();
}

void AwayTeamMechanismTopBarLine::DoSwitchOff() {
    if (TurnsOffWhenSwitchedOff()) Withdraw();
}

void AwayTeamMechanismTopBarLine::Withdraw() {
    if (!m_isShowing) return;
    m_isShowing = false;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find()) queue->RemoveRequest(m_request);
}
