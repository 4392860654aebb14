#include "game/missions/hints/HintArrowPointerManager.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/hints/HintArrowPointer.h"

VX_REGISTER_COMPONENT(HintArrowPointerManager);

namespace {

// How long a put-away arrow takes to hide before it goes back to its pool.
constexpr double c_putAwaySeconds = 1.0;

}  // namespace

void HintArrowPointerManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_arrowPrefab", m_arrowPrefab);
    engine::Field(v, "m_arrowPrefabLeft", m_arrowPrefabLeft);
}

void HintArrowPointerManager::Awake() {
    QuickFindSingleton(this);
    m_arrowKey = m_arrowPrefab.GetInstanceID();
    m_arrowLeftKey = m_arrowPrefabLeft.IsSet() ? m_arrowPrefabLeft.GetInstanceID() : 0;
}

void HintArrowPointerManager::RegisterPointable(const std::string& name, engine::GameObject* object) {
    m_hintPointable[name] = object;
}

void HintArrowPointerManager::RemovePointable(const std::string& name) { m_hintPointable.erase(name); }

engine::GameObject* HintArrowPointerManager::TryGetPointable(const std::string& name) const {
    const auto it = m_hintPointable.find(name);
    return it == m_hintPointable.end() ? nullptr : it->second.Get();
}

void HintArrowPointerManager::RegisterPointer(const PointerHint& hint) {
    const bool left = hint.m_arrowStyle == ArrowStyle::Left && m_arrowPrefabLeft.IsSet();
    const PoolTemplate& prefab = left ? m_arrowPrefabLeft : m_arrowPrefab;
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* arrow =
        pools && prefab.IsSet() ? pools->GetFromPoolNoReparent(prefab, left ? m_arrowLeftKey : m_arrowKey) : nullptr;
    if (!arrow) return;
    // Arrows are interface objects: they live under the manager, on the interface camera.
    arrow->GetTransform().SetParent(&GetTransform(), false);
    arrow->SetLayer(GetGameObject().GetLayer());
    if (HintArrowPointer* pointer = arrow->GetComponent<HintArrowPointer>()) pointer->SetUp(hint);
    m_currentPointers.push_back({&hint, arrow});
}

void HintArrowPointerManager::RemovePointer(const PointerHint& hint) {
    const auto found = std::find_if(m_currentPointers.rbegin(), m_currentPointers.rend(),
                                    [&](const ActivePointer& p) { return p.m_forHint == &hint; });
    if (found == m_currentPointers.rend()) return;
    StartRoutine(PutAway(found->m_arrow));
    m_currentPointers.erase(std::next(found).base());
}

void HintArrowPointerManager::RetargetPointer(const PointerHint& hint) {
    // Each arrow holds its own copy of the hint; the copy takes the new target and the arrow's
    // next update moves it there.
    for (const ActivePointer& active : m_currentPointers)
        if (active.m_forHint == &hint)
            if (engine::GameObject* object = active.m_arrow.Get())
                if (HintArrowPointer* pointer = object->GetComponent<HintArrowPointer>()) pointer->Retarget(hint);
}

engine::Routine HintArrowPointerManager::PutAway(engine::Handle<engine::GameObject> arrow) {
    if (engine::GameObject* object = arrow.Get())
        if (HintArrowPointer* pointer = object->GetComponent<HintArrowPointer>()) pointer->DisableSelf();
    co_await engine::WaitSeconds(c_putAwaySeconds);
    if (engine::GameObject* object = arrow.Get())
        if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(object);
}
