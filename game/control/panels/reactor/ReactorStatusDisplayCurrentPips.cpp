/*
 * Shows the reactor's pool of power units as pips in one or two columns and swaps the reactor
 * sprite between its normal and alert look. Update creates missing pips, hides or reveals them to
 * fit the unit count and, while the reactor is normal, sorts the pool and writes each unit's state
 * to the pip at its position. Pips are reused and not destroyed, so the columns grow but do not
 * shrink.
 */
#include "game/control/panels/reactor/ReactorStatusDisplayCurrentPips.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/control/panels/reactor/PlayerShipReactor.h"
#include "game/control/panels/reactor/ReactorPowerUnitDisplay.h"
#include "game/control/panels/reactor/ReactorUnitOrder.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

VX_REGISTER_COMPONENT(ReactorStatusDisplayCurrentPips);

void ReactorStatusDisplayCurrentPips::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_pipTemplate", m_pipTemplate);
    engine::Field(v, "m_layoutGrid1", m_layoutGrid1);
    engine::Field(v, "m_layoutGrid2", m_layoutGrid2);
    engine::Field(v, "m_movementTransform", m_movementTransform);
    engine::Field(v, "m_offsetForTwoGrids", m_offsetForTwoGrids);
    engine::Field(v, "m_reactorSprite", m_reactorSprite);
    engine::Field(v, "m_reactorSpriteOK", m_reactorSpriteOK);
    engine::Field(v, "m_reactorSpriteAlert", m_reactorSpriteAlert);
}

void ReactorStatusDisplayCurrentPips::SplitColumns(int units, int& firstColumn, int& secondColumn) {
    // Integer halving leaves the odd unit to the first column: 13 units give 7 and 6.
    secondColumn = units >= c_twoColumnsFrom ? units / 2 : 0;
    firstColumn = units - secondColumn;
}

ShipReactor* ReactorStatusDisplayCurrentPips::GetReactor() const {
    ShipReactor* given = m_reactorOverride.Get();
    // Resolved on each call, so the display falls back to the player ship once the override is
    // gone.
    return given ? given : FindPlayerShipReactor();
}

// Adds pips until the column holds count of them and tells whether it added one, so the caller
// knows to lay out the grids.
bool ReactorStatusDisplayCurrentPips::Fill(std::vector<engine::Handle<ReactorPowerUnitDisplay>>& column,
                                           LayoutGrid* grid, int count) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!m_pipTemplate || !content || !grid) return false;
    bool created = false;
    while (static_cast<int>(column.size()) < count) {
        engine::GameObject* pip =
            content->Instantiate(*m_pipTemplate, &grid->GetGameObject(), GetGameObject().GetScene());
        ReactorPowerUnitDisplay* display = pip ? pip->GetComponent<ReactorPowerUnitDisplay>() : nullptr;
        // The column did not grow, so carrying on could loop forever; the next Update tries again.
        if (!display) break;
        column.emplace_back(display);
        created = true;
    }
    return created;
}

static void ShowPips(const std::vector<engine::Handle<ReactorPowerUnitDisplay>>& column, int shown) {
    // Compares first, so SetActive runs just for pips whose visibility changes.
    for (int i = 0; i < static_cast<int>(column.size()); ++i)
        if (ReactorPowerUnitDisplay* pip = column[i].Get(); pip && pip->GetGameObject().GetActiveSelf() != (i < shown))
            pip->GetGameObject().SetActive(i < shown);
}

void ReactorStatusDisplayCurrentPips::Update() {
    ShipReactor* reactor = GetReactor();
    if (!reactor) return;
    const ShipSystemHealthReactor* health = reactor->GetHealthStatus();
    const bool normal = !health || health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Normal;
    if (engine::Sprite* sprite = m_reactorSprite.Get()) {
        const std::string& name = normal ? m_reactorSpriteOK : m_reactorSpriteAlert;
        if (!name.empty() && sprite->GetSpriteName() != name) sprite->SetSprite(name);
    }
    int first = 0;
    int second = 0;
    SplitColumns(static_cast<int>(reactor->GetAllPowerUnits().size()), first, second);
    bool created = Fill(m_createdPowerUnitsColumn1, m_layoutGrid1.Get(), first);
    // Joined with |= so that the second Fill runs even if the first made pips; || would skip it.
    created |= Fill(m_createdPowerUnitsColumn2, m_layoutGrid2.Get(), second);
    // The sprite above is already switched to alert, so leaving here just hides the pool and skips
    // the sort.
    if (!normal) {
        ShowPips(m_createdPowerUnitsColumn1, 0);
        ShowPips(m_createdPowerUnitsColumn2, 0);
        return;
    }
    ShowPips(m_createdPowerUnitsColumn1, first);
    ShowPips(m_createdPowerUnitsColumn2, second);
    if (engine::Transform* movement = m_movementTransform.Get())
        movement->SetLocalPosition(second > 0 ? m_offsetForTwoGrids : engine::Vector3());
    // Reorders the reactor's own list, so it must come before the units are read by position
    // below.
    ReactorUnitOrder::SortReactorUnits(reactor->m_allPowerUnits);
    if (created) {
        if (LayoutGrid* grid = m_layoutGrid1.Get()) grid->RepositionChildren();
        if (LayoutGrid* grid = m_layoutGrid2.Get()) grid->RepositionChildren();
    }
    const auto& units = reactor->GetAllPowerUnits();
    for (int k = 0; k < static_cast<int>(units.size()); ++k) {
        const bool inFirst = k < first;
        const auto& column = inFirst ? m_createdPowerUnitsColumn1 : m_createdPowerUnitsColumn2;
        // With 11 units the first column holds 6, so the unit at k = 7 goes to index 1 of the
        // second.
        const int index = inFirst ? k : k - first;
        ReactorPowerUnitDisplay* pip = index < static_cast<int>(column.size()) ? column[index].Get() : nullptr;
        if (!pip) continue;
        const ShipReactorPowerUnit& unit = *units[k];
        // A knocked-out unit shows as such even if a system has it; an active one in use leaves an
        // empty pip in the pool.
        if (!unit.IsCurrentlyActive())
            pip->SetDeactivated(false);
        else if (unit.IsRegisteredToSystem())
            pip->SetEmpty();
        else
            pip->SetFull(false, unit.IsAdditionalBoostUnit());
    }
}
