// One mission tip: a condition watched by its table, the top-bar alert it queues while the
// condition holds, and the show time it has left. A tip shows at most 30 s of game time in one
// mission and no more once it has shown 90 s over the campaign, this mission's seconds included;
// a permanent tip ignores both.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/interface/screens/TopBarRequest.h"

namespace engine {
class GameObject;
}

class TopBarMissionTip {
public:
    using Condition = std::function<bool()>;
    using ObjectGetter = std::function<engine::GameObject*()>;

    static constexpr float c_missionBudget = 30.0f;
    static constexpr float c_lifetimeBudget = 90.0f;

    // The request's own pointer hint (no target yet) is added here, after the named ones.
    TopBarMissionTip(Condition condition, ObjectGetter getter, std::string identifier, TopBarRequestPtr request,
                     bool dontTimeOut);

    // The full evaluation (every fourth frame); `shown`: the request is the one on display.
    // `queue` is the scene's request queue (or null), found once by the table for all its tips.
    void Update(bool shown, float deltaTime, TopBarRequestQueue* queue);
    // The frames in between only count show time.
    void LiteUpdate(bool shown, float deltaTime);
    // Withdrawn from the queue when queued.
    void Remove();

    void SetSecondsShownForEver(float seconds) { m_secondsShownForEver = seconds; }
    float GetSecondsShownForEver() const { return m_secondsShownForEver; }
    float GetSecondsShownFor() const { return m_secondsShownForThisMission; }
    const std::string& GetIdentifier() const { return m_identifier; }
    const TopBarRequestPtr& GetRequest() const { return m_request; }
    bool IsCurrentlyQueued() const { return m_isCurrentlyQueued; }
    bool DoesNotTimeOut() const { return m_dontTimeOut; }
    bool EvaluateCondition() const { return m_shouldShowEvalFunc && m_shouldShowEvalFunc(); }
    engine::GameObject* GetPointedObject() const;

private:
    void AimPointer(engine::GameObject* target);

    Condition m_shouldShowEvalFunc;
    ObjectGetter m_getAdditionalPointerObject;
    std::string m_identifier;
    float m_secondsShownForThisMission = 0.0f;
    float m_secondsShownForEver = 0.0f;
    bool m_isCurrentlyQueued = false;
    TopBarRequestPtr m_request;
    bool m_dontTimeOut = false;
    // The index of the tip's own hint among the request's hints.
    size_t m_pointerHint = 0;
};
