// A gathering spot at the home base (a table, a sofa, a standing group): slots idle characters
// book and stand or sit at, who is talking (a new speaker every 4 to 9 s while several gather),
// and when the gathering has gone on long enough. The base's idle navigation hands these out.
#pragma once

#include <array>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class BattleStationCongregationArea : public engine::Component {
public:
    enum class SlotPositionAnimationStyle { Standing = 0, Seated = 1 };

    struct SlotInformation {
        bool m_isBooked = false;
        bool m_isBookedByPotentialLeaver = false;
        int m_index = 0;
        engine::Handle<engine::Transform> m_transform;
        SlotPositionAnimationStyle m_animation = SlotPositionAnimationStyle::Standing;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool HasSlotAvailable() const;
    // Under 20 s of gathering: newcomers may still be drawn in.
    bool CanJoinCongregate() const { return m_totalCongregationTime < 20.0f; }
    // The first free slot, booked; nullptr when all are taken. Resets the time since someone joined.
    SlotInformation* BookSlot(bool canLeave);
    void ReturnSlot(SlotInformation* slot);
    void SetIsCongregating(bool congregating);
    int GetTalkingIndex() const;
    bool ShouldEndCongregate() const { return m_timeSinceLastJoined > 10.0f && m_totalCongregationTime > 25.0f; }
    SlotPositionAnimationStyle GetAnimationStyle() const { return m_animationStyle; }
    int GetNumberActive() const { return m_numActuallyCongregating; }
    const std::vector<engine::Handle<engine::Transform>>& GetAllNodes() const { return m_slotPositions; }
    float GetAttractRadius() const { return m_attractSize; }

    int m_numberOfSlots = 0;
    bool m_containsNPC = false;
    std::vector<engine::Handle<engine::Transform>> m_slotPositions;
    SlotPositionAnimationStyle m_animationStyle = SlotPositionAnimationStyle::Standing;
    float m_attractSize = 5.0f;
    std::vector<SlotInformation> m_currentSlotStates;
    float m_totalCongregationTime = 0.0f;
    float m_timeSinceLastJoined = 0.0f;
    int m_numActuallyCongregating = 0;
    int m_talkIndex = 0;
    float m_talkCountdown = 0.0f;

private:
    void BuildSlots();
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<BattleStationCongregationArea::SlotPositionAnimationStyle> {
    static constexpr std::array<const char*, 2> names{"Standing", "Seated"};
};
