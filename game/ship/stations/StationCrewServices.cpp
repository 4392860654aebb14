/*
 * Looks up the active crew services in the loaded scenes and falls back on one shared do-nothing
 * instance, so callers get a usable reference either way.
 */
#include "game/ship/stations/StationCrewServices.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace {
StationCrewServices s_quiet;

StationCrewServices* FindInScenes() { return engine::SceneSlot<StationCrewServices>::FindActive(); }
}  // namespace

StationCrewServices& StationCrewServices::Find() {
    StationCrewServices* found = FindInScenes();
    return found ? *found : s_quiet;
}

StationCrewServices& StationCrewServicesRef::Get() {
    if (engine::Component* held = m_found.Get()) {
        if (auto* services = dynamic_cast<StationCrewServices*>(held); services && held->IsActiveAndEnabled())
            return *services;
    }
    StationCrewServices* found = FindInScenes();
    // Stores null when the search finds none, so the quiet default is never cached and the next
    // call searches again.
    m_found = dynamic_cast<engine::Component*>(found);
    return found ? *found : s_quiet;
}
