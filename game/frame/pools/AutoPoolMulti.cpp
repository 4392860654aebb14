/*
 * Supplies a list of templates that share one count to the common filling code; the list's order
 * decides which pools fill first.
 */
#include "game/frame/pools/AutoPoolMulti.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AutoPoolMulti);

void AutoPoolMulti::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefabToPool", m_prefabToPool);
    VisitCountFields(v);
}

void AutoPoolMulti::SetUp(std::vector<PoolTemplate> prefabs, int32_t number, bool instant, bool asLoadableSystem) {
    m_prefabToPool = std::move(prefabs);
    SetUpCounts(number, instant, asLoadableSystem);
}

// Named after its object, as there is no single template to name it by.
std::string AutoPoolMulti::GetName() { return "AutopoolMulti(" + GetGameObject().GetName() + ")"; }
