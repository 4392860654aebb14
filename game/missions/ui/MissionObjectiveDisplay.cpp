/*
 * Shows one objective by polling it: SetUp() stores the objective and sets what stays fixed, the
 * description and whether the count text is visible, then Update() calls Refresh() each frame for
 * the marks, count, time or bar. Until SetUp() has been given an objective, Refresh() does
 * nothing. Each widget handle is tested before use, so a layout may leave some out.
 */
#include "game/missions/ui/MissionObjectiveDisplay.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/missions/objectives/MissionObjective.h"

VX_REGISTER_COMPONENT(MissionObjectiveDisplay);

namespace {

// Widens byte by byte, which is right only for ASCII; here it gets just digits, a sign and the
// slash.
std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Writes only on a change, since Refresh() calls this every frame for both marks.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o && o->GetActiveSelf() != active) o->SetActive(active);
}

}  // namespace

MissionObjectiveDisplay::MissionObjectiveDisplay() : m_timeDisplay(true) {}

void MissionObjectiveDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectiveDescription", m_objectiveDescription);
    engine::Field(v, "m_failHierarchy", m_failHierarchy);
    engine::Field(v, "m_successHierarchy", m_successHierarchy);
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_objectCountText", m_objectCountText);
}

// Passing null drops the objective and leaves the widgets as they last were, because both this
// method and Refresh() then return early.
void MissionObjectiveDisplay::SetUp(std::shared_ptr<MissionObjective> objective) {
    m_missionObjective = std::move(objective);
    if (!m_missionObjective) return;
    using Type = MissionObjectiveInProgressDisplayType;
    const Type type = m_missionObjective->GetDisplayType();
    if (TextSetter* count = m_objectCountText.Get()) {
        engine::GameObject& object = count->GetGameObject();
        // Count and timer share this one text, so it is shown for either type and hidden for the
        // rest.
        const bool shown = type == Type::ObjectCount || type == Type::TimerDisplay;
        if (object.GetActiveSelf() != shown) object.SetActive(shown);
    }
    if (TextSetter* description = m_objectiveDescription.Get()) description->SetText(m_missionObjective->GetText());
    // Fills the entry at once, so it doesn't show the prefab's placeholder state until the next
    // Update().
    Refresh();
}

void MissionObjectiveDisplay::Update() { Refresh(); }

void MissionObjectiveDisplay::Refresh() {
    if (!m_missionObjective) return;
    const MissionObjective& o = *m_missionObjective;
    const MissionObjectiveState state = o.GetCurrentObjectiveState();
    // At most one mark is on, and neither while the state is something other than Failed or
    // Complete.
    SetActive(m_failHierarchy, state == MissionObjectiveState::Failed);
    SetActive(m_successHierarchy, state == MissionObjectiveState::Complete);
    const bool running = state == MissionObjectiveState::InProgress;
    switch (o.GetDisplayType()) {
        case MissionObjectiveInProgressDisplayType::HealthBar:
            // The bar follows the objective in every state, whereas the count and the time go
            // blank once it is not in progress.
            if (ScalingProgressBar* bar = m_healthBar.Get()) bar->SetValue(o.GetHealthBar());
            break;
        case MissionObjectiveInProgressDisplayType::ObjectCount:
            if (TextSetter* count = m_objectCountText.Get())
                count->SetText(running ? ProcessedString::Make(Ascii(std::to_string(o.GetProgressValue()) + "/" +
                                                                     std::to_string(o.GetProgressMaxValue())))
                                       : ProcessedString::Empty());
            break;
        case MissionObjectiveInProgressDisplayType::TimerDisplay:
            if (TextSetter* count = m_objectCountText.Get()) {
                if (running) {
                    // The values must be set first: GetProcessed() takes no argument and works
                    // from what m_timeDisplay holds.
                    m_timeDisplay.SetTimeValues(o.GetTimer());
                    count->SetText(m_timeDisplay.GetProcessed());
                } else {
                    count->SetText(ProcessedString::Empty());
                }
            }
            break;
        default:
            break;
    }
}
