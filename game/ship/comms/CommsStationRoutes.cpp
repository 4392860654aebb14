/*
 * Chooses when to speak a route line and which one, from the current area, the target area and one
 * countdown. A change of either area restarts the sequence. After that the two announced flags
 * hold the progress: both clear while waiting for the first line, the fastest alone set while the
 * safest is due, both set when nothing is left to say. The countdown runs on just those frames
 * that have a speaker and a connected area.
 */
#include "game/ship/comms/CommsStationRoutes.h"

void CommsStationRoutes::Update(float dt, CommsServices& comms, StationCrewServices& crew,
                                InteractiveItemUser* speaker) {
    const CommsArea here = comms.GetCurrentArea();
    if (!here) return;
    const CommsArea target = comms.GetTargetArea();
    // Comes before the speaker check, so an arrival is noted with the seat empty and the full 12 s
    // still lie ahead when someone sits down.
    if (here != m_lastAreaDataSetForThis || target != m_lastAreaDataSetForTarget) {
        m_lastAreaDataSetForThis = here;
        m_lastAreaDataSetForTarget = target;
        m_hasAnnouncedFastestRoute = false;
        m_hasAnnouncedSafestRoute = false;
        m_announceTimer = c_firstLineDelay;
        return;
    }
    if (!speaker || comms.IsDisconnectedArea(here)) return;
    const auto say = [&](StationSpeechLine line, CommsArea area) {
        crew.Say(speaker, line, {comms.GetAreaFullName(area)});
    };
    if (m_hasAnnouncedFastestRoute && !m_hasAnnouncedSafestRoute) {
        m_announceTimer -= dt;
        if (m_announceTimer < 0.0f) {
            say(StationSpeechLine::SafestRoute, comms.GetSafestRouteNext(here, target));
            m_hasAnnouncedSafestRoute = true;
        }
        return;
    }
    if (m_hasAnnouncedFastestRoute || m_hasAnnouncedSafestRoute) return;
    // Arrival is spoken without waiting for the timer, on the frame after the one that noted the
    // change.
    if (target == here) {
        crew.Say(speaker, StationSpeechLine::ReachedDestination, {});
        m_hasAnnouncedFastestRoute = m_hasAnnouncedSafestRoute = true;
        return;
    }
    m_announceTimer -= dt;
    if (m_announceTimer >= 0.0f) return;
    // Set for the safest line that may follow. If there is one route, both flags end the sequence
    // and the next area change overwrites this value.
    m_announceTimer = c_safestLineDelay;
    const CommsArea fastest = comms.GetFastestRouteNext(here, target);
    const CommsArea safest = comms.GetSafestRouteNext(here, target);
    if (safest != fastest) {
        say(StationSpeechLine::FastestRoute, fastest);
        m_hasAnnouncedFastestRoute = true;
    } else {
        say(StationSpeechLine::OnlyRoute, fastest);
        m_hasAnnouncedFastestRoute = m_hasAnnouncedSafestRoute = true;
    }
}
