/*
 * Finds or makes the current runtime's manager and, late in each frame that has a touch, sorts the
 * registered touchables and offers them that touch. LateUpdate decides whether there is anything
 * to do, and OfferTouch works in passes: it drops dead handles, builds one sort entry per
 * touchable, sorts the entries, then walks a copied list of handles. The touched-object flag lasts
 * longer than one walk: a taken Began raises it and the end of the touch lowers it.
 */
#include "game/interface/interaction/TouchPrioritizationManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/input/TouchWalkArea.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(TouchPrioritizationManager);

namespace {
// The manager of one runtime.
struct InstanceState {
    engine::Handle<TouchPrioritizationManager> instance;
};
}  // namespace

TouchPrioritizationManager* TouchPrioritizationManager::Instance() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    InstanceState& s = runtime->GetServices().Get<InstanceState>();
    if (TouchPrioritizationManager* current = s.instance.Get()) return current;
    // A manager already active in the scene is adopted before a new one is made, so a placed one
    // and a made one do not both get remembered here.
    TouchPrioritizationManager* found = engine::SceneSlot<TouchPrioritizationManager>::FindActive();
    if (!found)
        found = runtime->CreateGameObject("TouchPrioritizationManager")->AddComponent<TouchPrioritizationManager>();
    s.instance = found;
    return found;
}

TouchPrioritizationManager* TouchPrioritizationManager::InstanceDontCreate() {
    engine::RuntimeServices* services = engine::RuntimeServices::Current();
    const InstanceState* s = services ? services->Find<InstanceState>() : nullptr;
    return s ? s->instance.Get() : nullptr;
}

bool TouchPrioritizationManager::HasTouchedObject() {
    const TouchPrioritizationManager* manager = Instance();
    return manager && manager->m_hasTouchedObject;
}

void TouchPrioritizationManager::SetHasTouchedObject(bool value) {
    if (TouchPrioritizationManager* manager = Instance()) manager->m_hasTouchedObject = value;
}

// Looks the state up without making it, and clears it only if it still names this manager, so a
// late destroy cannot wipe out a successor.
void TouchPrioritizationManager::OnDestroy() {
    engine::RuntimeServices* services = engine::RuntimeServices::Current();
    if (InstanceState* s = services ? services->Find<InstanceState>() : nullptr)
        if (s->instance == this) s->instance.Reset();
}

// A second registration of the same touchable is ignored; otherwise it would be offered the same
// touch twice in one walk.
void TouchPrioritizationManager::Register(UISelectable& touchable) {
    const engine::Handle<UISelectable> handle(&touchable);
    if (std::find(touchables.begin(), touchables.end(), handle) == touchables.end()) touchables.push_back(handle);
}

void TouchPrioritizationManager::Unregister(UISelectable& touchable) {
    std::erase(touchables, engine::Handle<UISelectable>(&touchable));
}

void TouchPrioritizationManager::LateUpdate() {
    if (const LoadingIndicator* loading = LoadingIndicator::InstanceDontFetch(); loading && loading->IsLoading())
        return;
    if (engine::Input::GetTouchCount() == 0) return;
    OfferTouch();
}

void TouchPrioritizationManager::OfferTouch() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    const UIInteractionStack* stack = UIInteractionStack::Instance();

    // Touchables that are gone without unregistering leave with this walk.
    std::erase_if(touchables, [](const engine::Handle<UISelectable>& h) { return !h; });
    m_order.clear();
    for (size_t i = 0; i < touchables.size(); ++i) {
        UISelectable* s = touchables[i].Get();
        // These defaults place a touchable without an interface camera behind those of equal
        // priority that have one.
        Entry entry{std::numeric_limits<int32_t>::min(), std::numeric_limits<float>::max(), i};
        if (s) {
            entry.priority = s->GetTouchPriority();
            const UIInteractionCamera* camera = stack ? stack->GetCameraFor(*s) : nullptr;
            if (camera)
                entry.distance =
                    (s->GetTransform().GetPosition() - camera->GetTransform().GetPosition()).SqrMagnitude();
        }
        m_order.push_back(entry);
    }
    // The registration order as the last key keeps full ties where they were.
    std::sort(m_order.begin(), m_order.end(), [](const Entry& a, const Entry& b) {
        // Smaller distances come first and the squared length sorts like the length itself: at
        // equal priority, 10 units away (100) goes before 40 units away (1600).
        if (a.priority != b.priority) return a.priority > b.priority;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    });

    // Handles, since a touchable may register, unregister or destroy others while it handles the touch.
    m_walk.clear();
    // An entry's `order` is an index into `touchables`, so that list must not change between
    // filling m_order and this copy.
    for (const Entry& e : m_order) m_walk.push_back(touchables[e.order]);

    for (const engine::Handle<UISelectable>& handle : m_walk) {
        UISelectable* touchable = handle.Get();
        if (!touchable) {
            // Erases from the registered list, not from m_walk, so the loop's iterators stay
            // valid.
            std::erase(touchables, handle);
            continue;
        }
        const bool isWalkArea = dynamic_cast<const TouchWalkArea*>(touchable) != nullptr;
        bool took = false;
        try {
            took = touchable->OnTouch(touch);
        } catch (const std::exception& e) {
            DebugLogWrapper::LogError(std::string("Touch handling failed: ") + e.what());
            return;
        }
        if (!took) continue;
        // Only the frame in which the touch begins can raise the flag; a finger that lands on
        // nothing and later slides onto an object leaves it as it was.
        if (touch.phase == engine::TouchPhase::Began) {
            const MissionInputState* hub = MissionInputState::Find();
            const bool crewSelected = hub && hub->HasSelectedCrewMember();
            if (!isWalkArea || crewSelected) m_hasTouchedObject = true;
        }
        break;
    }
    // Stands outside the loop because a touch may end where no touchable takes it, and the flag
    // must drop then too.
    if (m_hasTouchedObject && touch.HasEnded()) m_hasTouchedObject = false;
}
