/*
 * Each Update counts down the waiting requests, drops the shown one when its time is up, and fills
 * a free slot from m_entries. A request keeps its entry while it shows, so the queued count
 * includes it and RemoveRequest has to clear both places.
 */
#include "game/control/panels/TopBarInfoQueue.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/speech/Jabberer.h"

VX_REGISTER_COMPONENT(TopBarInfoQueue);

namespace {
// The bar runs in real time and stands still while paused, like crew speech.
float RealStep() {
    // Dividing undoes the scaling: a delta of 0.04 at scale 2 is a real step of 0.02. A scale of
    // zero must not reach the division.
    double scale = engine::Time::TimeScale();
    return scale > 0.0 ? static_cast<float>(engine::Time::DeltaTime() / scale) : 0.0f;
}
}  // namespace

void TopBarInfoQueue::Awake() { QuickFindSingleton(this); }

void TopBarInfoQueue::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_showTime", m_showTime); }

bool TopBarInfoQueue::IsQueued(const TopBarRequestPtr& request) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.request == request; });
}

void TopBarInfoQueue::RegisterRequest(const TopBarRequestPtr& request) {
    if (!request || IsQueued(request)) return;
    m_entries.push_back({request, request->m_preShowTime});
}

void TopBarInfoQueue::RemoveRequest(const TopBarRequestPtr& request) {
    if (!request) return;
    std::erase_if(m_entries, [&](const Entry& e) { return e.request == request; });
    // Update passes m_currentlyShownRequest itself by reference, so this reset must come after the
    // erase that still compares against it.
    if (m_currentlyShownRequest == request) m_currentlyShownRequest.reset();
}

void TopBarInfoQueue::Show(const TopBarRequestPtr& request) {
    m_currentlyShownRequest = request;
    m_shownRemaining = m_showTime;
    if (request->m_requestType == TopBarRequestType::Speech)
        if (Jabberer* voice = Jabberer::Instance())
            voice->StartJabber(request->m_jabberMain, request->m_jabberIntro, request->m_jabberEnd, this,
                               request->m_setting);
}

void TopBarInfoQueue::Update() {
    const float step = RealStep();
    for (Entry& e : m_entries)
        if (e.request != m_currentlyShownRequest) e.preShowRemaining -= step;

    if (m_currentlyShownRequest && !m_currentlyShownRequest->m_manuallyExpire) {
        m_shownRemaining -= step;
        if (m_shownRemaining < 0.0f) RemoveRequest(m_currentlyShownRequest);
    }
    // Coming after the expiry, this lets the next line take over in the same update. Entries still
    // waiting are passed over, so a later request that is ready goes first.
    if (!m_currentlyShownRequest)
        for (const Entry& e : m_entries)
            if (e.preShowRemaining <= 0.0f) {
                Show(e.request);
                break;
            }
}
