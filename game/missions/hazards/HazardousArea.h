// A hazard of one area: whatever leaves the ship here is lost. Crew climbing on the hull can be
// torn off, crew floating outside and launched pods drifting in this area are recorded once each,
// and carryable items thrown out one per frame; with the pull on, each lost thing is drawn away
// faster and faster and, 3 s after it was lost, an item is gone and a character dies (its body
// keeps drifting). The warning popup is shown on the first arrival in the area.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class CharacterAvatar;

class HazardousArea : public engine::Component {
public:
    static constexpr float c_timeUntilLost = 3.0f;

    struct LostObject {
        engine::Handle<engine::Transform> m_moveTransform;
        float m_currentSpeed = 0.0f;
        float m_timeSinceDetached = 0.0f;
        engine::Handle<CharacterAvatar> m_character;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Queues the area's warning popup; nothing without one.
    void ShowWarningPopup();

    // The frame's three steps, in order (reachable for tests).
    void CollectLostCrew();
    void CollectLostItem();
    void PullLostObjects(float deltaTime);

    const std::vector<LostObject>& GetLostObjects() const { return m_lostObjects; }
    bool IsRecorded(const CharacterAvatar* character) const;
    void RecordLost(engine::Transform& moved, CharacterAvatar* character);

    bool m_detachCrewmembersFromEngines = false;
    bool m_pullTowardEnvironmentObject = false;
    float m_pullAcceleration = 0.0f;
    engine::Template* m_hazardousAreaWarningPopup = nullptr;

private:
    std::vector<LostObject> m_lostObjects;
};
