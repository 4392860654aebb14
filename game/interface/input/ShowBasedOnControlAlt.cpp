/*
 * Polls one option and mirrors it onto two objects, of which it wants exactly one active. OnEnable
 * and Update both end in Apply, which compares the wanted state with the one it last wrote.
 */
#include "game/interface/input/ShowBasedOnControlAlt.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(ShowBasedOnControlAlt);

void ShowBasedOnControlAlt::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_normalHierarchy", m_normalHierarchy);
    engine::Field(v, "m_altHierarchy", m_altHierarchy);
}

void ShowBasedOnControlAlt::SetHierarchies(engine::GameObject* normal, engine::GameObject* alt) {
    m_normalHierarchy = engine::Handle<engine::GameObject>(normal);
    m_altHierarchy = engine::Handle<engine::GameObject>(alt);
}

void ShowBasedOnControlAlt::Apply(bool initial) {
    const SystemData* data = SaveTypeAccess::CurrentSystemData(true);
    const bool alt = data && data->UseAltMouseClicks();
    // Both remembered flags start false, a pair that fits neither option state, so enabling has to
    // force both writes.
    if (!alt != m_currentlyShowingNormal || initial) {
        if (engine::GameObject* h = m_normalHierarchy.Get()) h->SetActive(!alt);
        // Recorded even when the handle gives no object, so a hierarchy set later waits for the
        // next change or enabling.
        m_currentlyShowingNormal = !alt;
    }
    if (alt != m_currentlyShowingAlt || initial) {
        if (engine::GameObject* h = m_altHierarchy.Get()) h->SetActive(alt);
        m_currentlyShowingAlt = alt;
    }
}
