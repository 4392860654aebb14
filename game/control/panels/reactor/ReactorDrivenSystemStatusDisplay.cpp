/*
 * Draws one system's power units as a row of pips and lights its icon and routing sprites. The
 * system comes from the player ship's reactor in Start or from SetOverrideSystem, and either way
 * pips are made for its maximum. Update then sorts the system's own unit list and maps it onto the
 * pips by position, so the shown order and the stored order are the same.
 */
#include "game/control/panels/reactor/ReactorDrivenSystemStatusDisplay.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/control/panels/reactor/PlayerShipReactor.h"
#include "game/control/panels/reactor/ReactorPowerUnitDisplay.h"
#include "game/control/panels/reactor/ReactorUnitOrder.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

VX_REGISTER_COMPONENT(ReactorDrivenSystemStatusDisplay);

void ReactorDrivenSystemStatusDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_systemIndex", m_systemIndex);
    engine::Field(v, "m_pipTemplate", m_pipTemplate);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_iconSprite", m_iconSprite);
    engine::Field(v, "m_spriteNameEnabled", m_spriteNameEnabled);
    engine::Field(v, "m_spriteNameDisabled", m_spriteNameDisabled);
    engine::Field(v, "m_routingSprites", m_routingSprites);
    engine::Field(v, "m_routingEnabledColour", m_routingEnabledColour);
    engine::Field(v, "m_routingDisabledColour", m_routingDisabledColour);
}

void ReactorDrivenSystemStatusDisplay::CreatePips(int count) {
    LayoutGrid* grid = m_layoutGrid.Get();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // Without a template or content library there are no pips, but Update still drives the icon
    // and routing sprites.
    if (!m_pipTemplate || !content) return;
    engine::GameObject* parent = grid ? &grid->GetGameObject() : &GetGameObject();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* pip = content->Instantiate(*m_pipTemplate, parent, GetGameObject().GetScene());
        if (ReactorPowerUnitDisplay* display = pip ? pip->GetComponent<ReactorPowerUnitDisplay>() : nullptr)
            m_currentPowerUnits.emplace_back(display);
    }
    // The grid places its children once, after the whole batch has been added.
    if (grid) grid->RepositionChildren();
}

void ReactorDrivenSystemStatusDisplay::Start() {
    // -1 means no indexed system; the display then waits for SetOverrideSystem.
    if (m_systemIndex == -1) return;
    ReactorDrivenSystem* system = FindReactorSystem(FindPlayerShipReactor(), m_systemIndex);
    if (!system) return;
    m_thisSystem = system;
    CreatePips(system->GetMaxUnits());
}

void ReactorDrivenSystemStatusDisplay::SetOverrideSystem(ReactorDrivenSystem* system) {
    // Setting the same system again would add a second set of pips.
    if (!system || system == m_thisSystem.Get()) return;
    m_thisSystem = system;
    CreatePips(system->GetMaxUnits());
}

void ReactorDrivenSystemStatusDisplay::Update() {
    ReactorDrivenSystem* system = m_thisSystem.Get();
    if (!system) return;
    ReactorUnitOrder::SortSystemUnits(system->m_currentlyAllocatedUnits);
    const std::vector<ShipReactorPowerUnit*>& units = system->GetCurrentUnits();
    // Fewer pips than the maximum may exist if creation failed, so both limits count.
    const int shown = std::min(system->GetMaxUnits(), static_cast<int>(m_currentPowerUnits.size()));
    bool anyActive = false;
    for (int i = 0; i < shown; ++i) {
        ReactorPowerUnitDisplay* pip = m_currentPowerUnits[i].Get();
        // Positions past the current units count as empty: with a maximum of 4 and 2 active units,
        // pips 0 and 1 are filled and 2 and 3 empty.
        const ShipReactorPowerUnit* unit = i < static_cast<int>(units.size()) ? units[i] : nullptr;
        const bool active = unit && unit->IsCurrentlyActive();
        if (!pip) continue;
        // Tested before the lock, so unused places of a locked system still look empty.
        if (!active)
            pip->SetEmpty();
        else if (system->IsLocked())
            pip->SetLocked();
        else
            pip->SetFull(false, unit->IsAdditionalBoostUnit());
    }
    // Covers the whole list and not just the units that have a pip.
    for (const ShipReactorPowerUnit* unit : units) anyActive |= unit->IsCurrentlyActive();
    if (engine::Sprite* icon = m_iconSprite.Get()) {
        const std::string& name = anyActive ? m_spriteNameEnabled : m_spriteNameDisabled;
        if (!name.empty() && icon->GetSpriteName() != name) icon->SetSprite(name);
    }
    for (const auto& routing : m_routingSprites)
        if (engine::Sprite* sprite = routing.Get())
            sprite->SetColor(anyActive ? m_routingEnabledColour : m_routingDisabledColour);
}
