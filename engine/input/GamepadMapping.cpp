/*
 * Answers whether an action is held, and with what value, from four lists of bindings. Loading
 * reports bad ids and builds a flat index with one slice of entries per action; IsHeld and
 * GetValue ask IndexFor to refresh it, then read only their action's slice. An id outside the
 * table is answered by scanning the lists instead, so both paths must apply the same rules in the
 * same order. The const queries may rewrite the index, so one mapping is to be queried by one
 * thread at a time.
 */
#include "engine/input/GamepadMapping.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSnapshot.h"

namespace engine {

VX_REGISTER_ASSET(GamepadMapping);

void GamepadMapping::ButtonBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_button", m_button);
}

void GamepadMapping::AxisBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_axis", m_axis);
    Field(v, "m_scale", m_scale);
}

void GamepadMapping::ButtonAxisBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_negative", m_negative);
    Field(v, "m_positive", m_positive);
}

void GamepadMapping::AxisButtonBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_axis", m_axis);
    Field(v, "m_threshold", m_threshold);
}

void GamepadMapping::VisitFields(FieldVisitor& v) {
    Field(v, "m_buttons", m_buttons);
    Field(v, "m_axes", m_axes);
    Field(v, "m_buttonAxes", m_buttonAxes);
    Field(v, "m_axisButtons", m_axisButtons);
}

// A bad id is reported but its binding stays in the list; BuildIndex merely leaves it out.
void GamepadMapping::OnLoaded() {
    auto check = [this](int32_t id) {
        if (!GamepadState::Valid(id))
            Log::Error("Gamepad mapping " + GetContentPath() + ": action id " + std::to_string(id) +
                       " is out of range");
    };
    for (const auto& b : m_buttons) check(b.m_actionId);
    for (const auto& b : m_axes) check(b.m_actionId);
    for (const auto& b : m_buttonAxes) check(b.m_actionId);
    for (const auto& b : m_axisButtons) check(b.m_actionId);
    BuildIndex();
}

// Takes the address and length of each list without reading a binding, which keeps the comparison
// made on each indexed query cheap.
GamepadMapping::Fingerprint GamepadMapping::CurrentFingerprint() const {
    Fingerprint f;
    f.data[0] = m_buttons.data();
    f.size[0] = m_buttons.size();
    f.data[1] = m_axes.data();
    f.size[1] = m_axes.size();
    f.data[2] = m_buttonAxes.data();
    f.size[2] = m_buttonAxes.size();
    f.data[3] = m_axisButtons.data();
    f.size[3] = m_axisButtons.size();
    return f;
}

void GamepadMapping::BuildIndex() const {
    // Ids accepted by GamepadState::Valid index arrays sized by the header's own constant, so the
    // two counts must agree.
    static_assert(kIndexedActions == GamepadState::kActionCount);
    std::array<std::vector<Entry>, kIndexedActions> perAction;
    auto add = [&perAction](int32_t id, Kind kind, size_t index) {
        if (GamepadState::Valid(id)) perAction[static_cast<size_t>(id)].push_back({kind, static_cast<uint32_t>(index)});
    };
    // This order decides ties in GetValue, which keeps the first of equal magnitudes: an axis at
    // -1 beats a button at 1. It must match the order of the fallback scan there.
    for (size_t i = 0; i < m_axes.size(); ++i) add(m_axes[i].m_actionId, Kind::Axis, i);
    for (size_t i = 0; i < m_buttonAxes.size(); ++i) add(m_buttonAxes[i].m_actionId, Kind::ButtonAxis, i);
    for (size_t i = 0; i < m_buttons.size(); ++i) add(m_buttons[i].m_actionId, Kind::Button, i);
    for (size_t i = 0; i < m_axisButtons.size(); ++i) add(m_axisButtons[i].m_actionId, Kind::AxisButton, i);
    m_entries.clear();
    // An action's slice runs from its own start to the next action's. With two entries for action
    // 0, none for 1 and one for 2, the starts are 0, 2, 2, 3, and action 1 has an empty slice.
    for (size_t id = 0; id < perAction.size(); ++id) {
        m_firstEntry[id] = static_cast<uint32_t>(m_entries.size());
        m_entries.insert(m_entries.end(), perAction[id].begin(), perAction[id].end());
    }
    // The extra slot closes the last action's slice, so queries can read id + 1 without a special
    // case.
    m_firstEntry[kIndexedActions] = static_cast<uint32_t>(m_entries.size());
    m_indexedFor = CurrentFingerprint();
    m_indexed = true;
}

bool GamepadMapping::IndexFor(int32_t actionId) const {
    if (!GamepadState::Valid(actionId)) return false;
    if (!m_indexed || !(m_indexedFor == CurrentFingerprint())) BuildIndex();
    return true;
}

namespace {
// A value outside the enum reads as released; a negative one turns into a huge size_t and fails
// the same test.
bool Pressed(const GamepadMapping::ButtonStates& buttons, GamepadButton b) {
    const auto i = static_cast<size_t>(b);
    return i < buttons.size() && buttons[i];
}
float Axis(const GamepadMapping::AxisValues& axes, GamepadAxis a) {
    const auto i = static_cast<size_t>(a);
    return i < axes.size() ? axes[i] : 0.0f;
}
}  // namespace

bool GamepadMapping::IsHeld(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const {
    if (IndexFor(actionId)) {
        const auto id = static_cast<size_t>(actionId);
        // Axis and ButtonAxis entries are passed over: they give an action a value but never hold
        // it.
        for (uint32_t e = m_firstEntry[id]; e < m_firstEntry[id + 1]; ++e) {
            const Entry& entry = m_entries[e];
            if (entry.kind == Kind::Button && Pressed(buttons, m_buttons[entry.index].m_button)) return true;
            if (entry.kind == Kind::AxisButton) {
                const AxisButtonBinding& b = m_axisButtons[entry.index];
                // The comparison is strict: a trigger at exactly 0.5 with threshold 0.5 is not
                // held.
                if (Axis(axes, b.m_axis) > b.m_threshold) return true;
            }
        }
        return false;
    }
    for (const auto& b : m_buttons)
        if (b.m_actionId == actionId && Pressed(buttons, b.m_button)) return true;
    for (const auto& b : m_axisButtons)
        if (b.m_actionId == actionId && Axis(axes, b.m_axis) > b.m_threshold) return true;
    return false;
}

bool GamepadMapping::HoldsAnythingAtRest() const {
    for (const auto& b : m_axisButtons)
        if (0.0f > b.m_threshold) return true;
    return false;
}

float GamepadMapping::GetValue(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const {
    float best = 0.0f;
    auto offer = [&best](float value) {
        // Being strict, this keeps the earlier of two equal magnitudes and ignores a NaN.
        if (std::fabs(value) > std::fabs(best)) best = value;
    };
    if (IndexFor(actionId)) {
        const auto id = static_cast<size_t>(actionId);
        for (uint32_t e = m_firstEntry[id]; e < m_firstEntry[id + 1]; ++e) {
            const Entry& entry = m_entries[e];
            switch (entry.kind) {
                case Kind::Axis: {
                    const AxisBinding& b = m_axes[entry.index];
                    offer(Axis(axes, b.m_axis) * b.m_scale);
                    break;
                }
                case Kind::ButtonAxis: {
                    const ButtonAxisBinding& b = m_buttonAxes[entry.index];
                    // Both buttons held cancel out to 0, which never displaces another binding's
                    // value.
                    offer((Pressed(buttons, b.m_positive) ? 1.0f : 0.0f) -
                          (Pressed(buttons, b.m_negative) ? 1.0f : 0.0f));
                    break;
                }
                case Kind::Button:
                    if (Pressed(buttons, m_buttons[entry.index].m_button)) offer(1.0f);
                    break;
                // Counts for IsHeld alone; an action bound only this way keeps the value 0 even
                // while held.
                case Kind::AxisButton:
                    break;
            }
        }
        // Clamping waits until the end so that scaled values compete at full size: 0.8 with scale
        // 2 offers 1.6, beats a button's 1, and is then cut to 1.
        return best > 1.0f ? 1.0f : (best < -1.0f ? -1.0f : best);
    }
    for (const auto& b : m_axes)
        if (b.m_actionId == actionId) offer(Axis(axes, b.m_axis) * b.m_scale);
    for (const auto& b : m_buttonAxes)
        if (b.m_actionId == actionId)
            offer((Pressed(buttons, b.m_positive) ? 1.0f : 0.0f) - (Pressed(buttons, b.m_negative) ? 1.0f : 0.0f));
    for (const auto& b : m_buttons)
        if (b.m_actionId == actionId && Pressed(buttons, b.m_button)) offer(1.0f);
    return best > 1.0f ? 1.0f : (best < -1.0f ? -1.0f : best);
}

}  // namespace engine
