/*
 * Loads a ship template, builds it in a runtime that lives only for the call, has its tactical
 * grid rebuild itself and turns the saved grid into JSON text. The steps depend on each other in
 * that order. A missing template, a failed build or a missing grid ends the call with false and a
 * message in `error`, before `gridFileText` is touched.
 */
#include "game/crew/targeting/TacticalGridBake.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"

bool TacticalGridBake::Bake(engine::ContentLibrary& content, const std::string& shipTemplatePath,
                            std::string& gridFileText, std::string& error) {
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>(shipTemplatePath);
    if (!shipTemplate) {
        error = "no ship template at '" + shipTemplatePath + "'";
        return false;
    }
    engine::GameObject* ship = content.Instantiate(*shipTemplate);
    if (!ship) {
        error = "the ship template '" + shipTemplatePath + "' does not build";
        return false;
    }
    ship->SetActive(true);
    auto* grid = ship->GetComponentInChildren<OnBoardCombatShipTacticalGrid>(true);
    if (!grid) {
        error = "the ship template '" + shipTemplatePath + "' has no tactical grid";
        return false;
    }
    grid->RebuildGrid();
    OnBoardCombatShipTacticalGridData data;
    grid->SaveTo(data, *ship);
    engine::JsonFieldWriter writer;
    data.VisitFields(writer);
    nlohmann::json file = {{"type", "OnBoardCombatShipTacticalGridData"}, {"fields", writer.GetResult()}};
    // dump(1) puts one field on a line, indented by one space a level, so changed squares show as
    // small text differences.
    gridFileText = file.dump(1) + "\n";
    return true;
}
