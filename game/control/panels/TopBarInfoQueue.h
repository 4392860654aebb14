// The mission's top bar queue, so far the least of it: requests wait their pre-show time, then
// show one at a time in the order they came, each for m_showTime seconds of real time unless it
// expires manually (then until withdrawn). A shown speech request starts its plain jabber. No
// re-show window yet: a withdrawn request leaves at once.
#pragma once

#include <vector>

#include "game/frame/core/Singleton.h"
#include "game/interface/screens/TopBarRequest.h"

class TopBarInfoQueue : public OstervaineCommon::Singleton<TopBarInfoQueue>, public TopBarRequestQueue {
public:
    using TopBarRequest = ::TopBarRequest;
    using TopBarRequestType = TopBarRequest::TopBarRequestType;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void RegisterRequest(const TopBarRequestPtr& request) override;
    void RemoveRequest(const TopBarRequestPtr& request) override;
    const TopBarRequest* GetCurrentlyShownRequest() const override { return m_currentlyShownRequest.get(); }
    bool IsQueued(const TopBarRequestPtr& request) const;
    size_t GetQueuedCount() const { return m_entries.size(); }

    // Seconds of real time a line shows.
    float m_showTime = 5.0f;
    TopBarRequestPtr m_currentlyShownRequest;

private:
    struct Entry {
        TopBarRequestPtr request;
        float preShowRemaining = 0.0f;
    };
    void Show(const TopBarRequestPtr& request);

    std::vector<Entry> m_entries;
    float m_shownRemaining = 0.0f;
};
