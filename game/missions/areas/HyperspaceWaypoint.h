// A jump gate of an area: the neighbouring area it leads to, whether it may be used in this
// mission, and a temporary lock that scripted objectives put on the current area's gates.
#pragma once

#include <array>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"

class AreaData;

class HyperspaceWaypoint final : public engine::Component {
public:
    enum class State { Disabled = 0, Available = 1 };

    void VisitFields(engine::FieldVisitor& v) override;

    AreaData* GetTargetArea() const { return m_targetArea; }
    // With `setTag` the gate's label becomes the target's two-line name.
    void SetTargetArea(AreaData* area, bool setTag);
    State GetState() const { return m_state; }
    void SetState(State state) { m_state = state; }
    bool IsTemporarilyLocked() const { return m_temporaryLock; }
    void SetTemporaryLock(bool locked) { m_temporaryLock = locked; }
    const std::string& GetTagText() const { return m_tagText; }
    // Available and not locked: a jump may start here.
    bool CanJump() const { return m_state == State::Available && !m_temporaryLock; }

    AreaData* m_targetArea = nullptr;
    State m_state = State::Available;
    bool m_temporaryLock = false;
    std::string m_tagText;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<HyperspaceWaypoint::State> {
    static constexpr std::array<const char*, 2> names{"Disabled", "Available"};
};
