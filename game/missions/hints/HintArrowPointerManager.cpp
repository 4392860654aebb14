#include "game/missions/hints/HintArrowPointerManager.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/hints/HintArrowPointer.h"

VX_REGISTER_COMPONENT(HintArrowPointerManager);

namespace {

// How long a put-away arrow takes to hide before it goes back to its pool.
constexpr double c_putAwaySeconds = 1.0;
// As the routine clock's own waits allow: a deadline on a frame boundary is not missed by the
// rounding of the summed frame times.
constexpr double c_timeEpsilon = 1e-6;
// A top-bar line shows only a few arrows at once.
constexpr size_t c_expectedPutAways = 16;

}  // namespace

void HintArrowPointerManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_arrowPrefab", m_arrowPrefab);
    engine::Field(v, "m_arrowPrefabLeft", m_arrowPrefabLeft);
}

void HintArrowPointerManager::Awake() {
    QuickFindSingleton(this);
    m_arrowKey = m_arrowPrefab.GetInstanceID();
    m_arrowLeftKey = m_arrowPrefabLeft.IsSet() ? m_arrowPrefabLeft.GetInstanceID() : 0;
    m_puttingAway.reserve(c_expectedPutAways);
    KeepReturnRoutine();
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
    pools->MakeRoomUnder(GetGameObject(), prefab);
    arrow->GetTransform().SetParent(&GetTransform(), false);
    arrow->SetLayer(GetGameObject().GetLayer());
    if (HintArrowPointer* pointer = arrow->GetComponent<HintArrowPointer>()) pointer->SetUp(hint);
    m_currentPointers.push_back({&hint, arrow});
}

void HintArrowPointerManager::RemovePointer(const PointerHint& hint) {
    const auto found = std::find_if(m_currentPointers.rbegin(), m_currentPointers.rend(),
                                    [&](const ActivePointer& p) { return p.m_forHint == &hint; });
    if (found == m_currentPointers.rend()) return;
    PutAway(found->m_arrow);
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

void HintArrowPointerManager::PutAway(const engine::Handle<engine::GameObject>& arrow) {
    if (engine::GameObject* object = arrow.Get())
        if (HintArrowPointer* pointer = object->GetComponent<HintArrowPointer>()) pointer->DisableSelf();
    KeepReturnRoutine();
    m_puttingAway.push_back({arrow, engine::Time::GameTime() + c_putAwaySeconds, engine::Time::FrameCount()});
}

void HintArrowPointerManager::KeepReturnRoutine() {
    if (m_returnRoutine != 0 && engine::Runtime::Current().GetRoutines().IsRunning(m_returnRoutine)) return;
    // A stopped routine (the manager was switched off) takes the arrows it was holding with it.
    m_puttingAway.clear();
    m_returnRoutine = StartRoutine(ReturnArrowsWhenDue());
}

bool HintArrowPointerManager::IsFirstArrowDue() const {
    if (m_puttingAway.empty()) return false;
    const PuttingAway& first = m_puttingAway.front();
    return engine::Time::FrameCount() > first.m_putAwayFrame &&
           engine::Time::GameTime() + c_timeEpsilon >= first.m_returnAt;
}

engine::Routine HintArrowPointerManager::ReturnArrowsWhenDue() {
    const auto due = [this] { return IsFirstArrowDue(); };
    for (;;) {
        engine::WaitUntil wait(due);
        co_await wait;
        while (IsFirstArrowDue()) {
            const engine::Handle<engine::GameObject> arrow = m_puttingAway.front().m_arrow;
            m_puttingAway.erase(m_puttingAway.begin());
            if (engine::GameObject* object = arrow.Get())
                if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(object);
        }
    }
}
