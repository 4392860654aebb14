/*
 * Looks up the interstellar object through its area once, at start, and switches its facilities to
 * the intact version.
 */
#include "game/missions/setpieces/MarkOumuamuaMission.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/setpieces/Oumuamua.h"

VX_REGISTER_COMPONENT(MarkOumuamuaMission);

void MarkOumuamuaMission::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_oumuamuaAreaData", m_oumuamuaAreaData);
}

void MarkOumuamuaMission::Start() {
    // Each lookup passes a null on, so a missing manager, an unknown area, an area without a main
    // object and an object without the component all end in the one error below, with nothing
    // changed.
    AreaManager* areas = AreaManager::Instance();
    const AreaInformation* information = areas ? areas->GetAreaInformation(m_oumuamuaAreaData) : nullptr;
    engine::GameObject* body = information ? information->GetMainEnvironmentalObject() : nullptr;
    Oumuamua* oumuamua = body ? body->GetComponent<Oumuamua>() : nullptr;
    if (!oumuamua) {
        engine::Log::Error("Marked interstellar-object mission: its area holds no interstellar object", this);
        return;
    }
    oumuamua->SetFacilitiesHaveBeenDestroyed(false);
}
