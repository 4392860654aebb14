/*
 * Fills the arrival banner's texts and runs its two timed displays as separate routines. An
 * arrival sets and shows the name at once, then picks a warning, if there is one, and starts the
 * second routine. The texts are also kept as plain strings, so they can be read back even when no
 * text widget is assigned.
 */
#include "game/missions/areas/AreaArriveInfoDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "engine/text/Utf16.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"

VX_REGISTER_COMPONENT(AreaArriveInfoDisplay);

namespace {
void SetText(TextSetter* setter, const std::string& text) {
    if (setter) setter->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}

// A missing hierarchy is skipped, so the routines keep their timing with either part left
// unassigned.
void Show(engine::GameObject* object, bool shown) {
    if (object) Common::ActivationExtensions::CustomActivate(*object, shown);
}
}  // namespace

void AreaArriveInfoDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainText", m_mainText);
    engine::Field(v, "m_warningText", m_warningText);
    engine::Field(v, "m_mainHierarchy", m_mainHierarchy);
    engine::Field(v, "m_warningHierarchy", m_warningHierarchy);
}

void AreaArriveInfoDisplay::ShowForNewArea(AreaData* area) {
    if (!area) return;
    m_mainTextValue = area->GetFullNameFormattedTwoLine();
    SetText(m_mainText.Get(), m_mainTextValue);
    // Started before the warning is chosen, because the choice below may return early and the name
    // must show either way.
    StartRoutine(ShowMain());

    std::string warning;
    AreaManager* areas = AreaManager::Instance();
    engine::GameObject* toggle = areas ? areas->GetSpawningHierarchy(area, true) : nullptr;
    // Known enemies come first, so an area that also has its own warning shows the enemy one. The
    // search takes in children of the area's hierarchy.
    if (toggle && toggle->GetComponentInChildren<MissionAreaDifficultyInformation>(true))
        warning = NamedTextSource::Text("area_display_warning_enemies");
    else if (area->ShowWarningOnEnter())
        warning = area->GetWarningText();
    else
        return;
    // The chosen warning is put into a common frame text. Without a warning this is not reached,
    // and the stored warning text keeps its earlier value.
    m_warningTextValue = NamedTextSource::Text("area_display_warning", {warning});
    SetText(m_warningText.Get(), m_warningTextValue);
    StartRoutine(ShowWarning());
}

engine::Routine AreaArriveInfoDisplay::ShowMain() {
    Show(m_mainHierarchy.Get(), true);
    co_await engine::WaitSeconds(c_nameSeconds);
    Show(m_mainHierarchy.Get(), false);
}

// Counts its own delay from the arrival: 1 s of waiting plus 5 s of display ends at 6 s, one
// second before the name goes.
engine::Routine AreaArriveInfoDisplay::ShowWarning() {
    co_await engine::WaitSeconds(c_warningDelaySeconds);
    Show(m_warningHierarchy.Get(), true);
    co_await engine::WaitSeconds(c_warningSeconds);
    Show(m_warningHierarchy.Get(), false);
}
