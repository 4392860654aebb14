/*
 * Keeps two lists of input filters, one for the mouse and one for the controller, and sends events
 * through the current one. Mouse, highlight, button and axis events run from the top of that list
 * down until a filter stops them; touch events, which Update makes from the first finger, run from
 * the bottom up. Filters may add or remove filters while handling an event, so each walk copes
 * with a list that changes under it. The registered interface cameras are kept here too and looked
 * up by layer.
 */
#include "game/interface/interaction/UIInteractionStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(UIInteractionStack);

using EventResponse = UIInteractionStack::EventResponse;

// --- UIInteractionStackList ---------------------------------------------------------------------

void UIInteractionStack::UIInteractionStackList::Add(UIInteractionFilter& filter) {
    // Tells a walk in progress that its indices may no longer fit.
    m_hasChanged = true;
    auto& list = filter.GetEntryType() == StackEntryType::CrossSceneLevel ? m_systemStack : m_sceneStack;
    const int32_t layer = filter.GetSortEquivalence();
    // Keeps each list in rising sort order, a new filter going after its equals. With 1, 3, 3, 5
    // another 3 lands just before the 5, and walks from the top reach it before the older 3s.
    auto at = std::find_if(list.begin(), list.end(), [layer](const engine::Handle<UIInteractionFilter>& h) {
        const UIInteractionFilter* f = h.Get();
        return f && f->GetSortEquivalence() > layer;
    });
    list.insert(at, engine::Handle<UIInteractionFilter>(&filter));
}

void UIInteractionStack::UIInteractionStackList::Remove(UIInteractionFilter& filter) {
    m_hasChanged = true;
    // The entry type and not a search decides the list, so it must not change between Add and
    // Remove, or the entry would not be found.
    auto& list = filter.GetEntryType() == StackEntryType::CrossSceneLevel ? m_systemStack : m_sceneStack;
    auto it = std::find(list.begin(), list.end(), engine::Handle<UIInteractionFilter>(&filter));
    if (it != list.end()) list.erase(it);
}

bool UIInteractionStack::UIInteractionStackList::Contains(const UIInteractionFilter& filter) const {
    const auto& list = filter.GetEntryType() == StackEntryType::CrossSceneLevel ? m_systemStack : m_sceneStack;
    const engine::Handle<UIInteractionFilter> handle(const_cast<UIInteractionFilter*>(&filter));
    return std::find(list.begin(), list.end(), handle) != list.end();
}

// Joins the two lists into one index range, scene entries first: with two scene filters and one
// system filter, index 2 is the system one. A walk from the last index therefore reaches system
// filters before scene filters. Returns null for an index out of range and for a filter that is
// gone, so callers must check.
UIInteractionFilter* UIInteractionStack::UIInteractionStackList::GetByIndex(int index) const {
    if (index < 0) return nullptr;
    const auto i = static_cast<size_t>(index);
    if (i < m_sceneStack.size()) return m_sceneStack[i].Get();
    if (i - m_sceneStack.size() < m_systemStack.size()) return m_systemStack[i - m_sceneStack.size()].Get();
    return nullptr;
}

// Sweeps the scene list only; a dead system entry keeps its index and reads as null. The change
// mark is left alone, since a sweep is not a change made by a handler.
void UIInteractionStack::UIInteractionStackList::Clean() {
    std::erase_if(m_sceneStack, [](const engine::Handle<UIInteractionFilter>& h) { return !h; });
}

// --- UIInteractionStack -------------------------------------------------------------------------

void UIInteractionStack::Awake() { m_currentStack = &m_currentInteractionFiltersMouse; }

void UIInteractionStack::Start() { StartRoutine(UpdateScroll()); }

engine::Routine UIInteractionStack::UpdateScroll() {
    // Scrolled and animated colliders must be hit where they are drawn.
    for (;;) {
        engine::Physics::SyncTransforms();
        co_await engine::WaitSeconds(1.0 / 60.0);
    }
}

void UIInteractionStack::Update() {
    if (engine::Input::GetTouchCount() < 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    TouchStatusEvent event;
    event.m_screenPosition = touch.position;
    // A finger that stays down is held, not released again every frame.
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            event.m_eventType = TouchStatusEvent::TouchEventType::PressDown;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            event.m_eventType = TouchStatusEvent::TouchEventType::Held;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            event.m_eventType = TouchStatusEvent::TouchEventType::Release;
            break;
    }
    SendTouchEvent(event);
}

void UIInteractionStack::AddUIInteractionFilterMouse(UIInteractionFilter& filter) {
    m_currentInteractionFiltersMouse.Add(filter);
    // The filter is already listed when its handler runs. One added to the list not in use hears
    // nothing until ChangeStack makes that list current.
    if (m_currentStack == &m_currentInteractionFiltersMouse) filter.OnEnterInputStack();
}

void UIInteractionStack::AddUIInteractionFilterController(UIInteractionFilter& filter) {
    m_currentInteractionFiltersController.Add(filter);
    if (m_currentStack == &m_currentInteractionFiltersController) filter.OnEnterInputStack();
}

void UIInteractionStack::RemoveUIInteractionFilterMouse(UIInteractionFilter& filter) {
    m_currentInteractionFiltersMouse.Remove(filter);
    if (m_currentStack == &m_currentInteractionFiltersMouse) filter.OnLeaveInputStack();
}

void UIInteractionStack::RemoveUIInteractionFilterController(UIInteractionFilter& filter) {
    m_currentInteractionFiltersController.Remove(filter);
    if (m_currentStack == &m_currentInteractionFiltersController) filter.OnLeaveInputStack();
}

void UIInteractionStack::CleanStack() {
    m_currentInteractionFiltersMouse.Clean();
    m_currentInteractionFiltersController.Clean();
}

// Only filters found in one of the two lists are told; one that is in both stays in use across the
// switch and hears nothing. Those leaving are told before those entering.
void UIInteractionStack::ChangeStack(bool toMouse) {
    UIInteractionStackList* wanted =
        toMouse ? &m_currentInteractionFiltersMouse : &m_currentInteractionFiltersController;
    if (wanted == m_currentStack) return;
    UIInteractionStackList* old = m_currentStack;
    // Switched before any handler runs, so that filters added or removed by handlers are judged
    // against the new list.
    m_currentStack = wanted;
    CleanStack();
    // The handlers may add or remove filters: walk copies taken before any of them runs, and tell
    // each filter only while it is still on the side it is told about.
    std::vector<engine::Handle<UIInteractionFilter>> leaving, entering;
    for (int i = 0; i < old->GetNumEntries(); ++i)
        if (UIInteractionFilter* f = old->GetByIndex(i); f && !wanted->Contains(*f)) leaving.emplace_back(f);
    for (int i = 0; i < wanted->GetNumEntries(); ++i)
        if (UIInteractionFilter* f = wanted->GetByIndex(i); f && !old->Contains(*f)) entering.emplace_back(f);
    for (const auto& handle : leaving)
        if (UIInteractionFilter* f = handle.Get(); f && !m_currentStack->Contains(*f)) f->OnLeaveInputStack();
    for (const auto& handle : entering)
        if (UIInteractionFilter* f = handle.Get(); f && m_currentStack->Contains(*f)) f->OnEnterInputStack();
}

void UIInteractionStack::SendMouseEvent(MouseStatusEvent& event) {
    if (m_isPaused) return;
    CleanStack();
    UIInteractionStackList& stack = *m_currentStack;
    if (stack.GetNumEntries() == 0) return;
    bool blocked = false;
    for (int i = stack.GetNumEntries() - 1; i >= 0; --i) {
        // A handler may have shortened the list. If it is now empty this gives -1, for which
        // GetByIndex returns null, and the loop ends.
        i = std::min(i, stack.GetNumEntries() - 1);
        UIInteractionFilter* filter = stack.GetByIndex(i);
        if (!filter) continue;
        if (blocked) {
            filter->SendMouseBlank();
            continue;
        }
        // Cleared before each handler, so that HasChanged reports only what this one handler did.
        stack.MarkUnchanged();
        if (filter->SendMouseEvent(event) != EventResponse::PassEventThrough) blocked = true;
        if (stack.HasChanged()) {
            // Everyone, the handler included, hears a blank for the rest of this event.
            blocked = true;
            // Restarts the walk at the top, as the loop's decrement turns the count into the last
            // index. This happens at most once per event: `blocked` is set by now, so later passes
            // take the blank branch and do not get here again.
            i = stack.GetNumEntries();
        }
    }
}

// Walks like SendMouseEvent, including the restart after a change: filters get the highlight until
// one stops it, and those after it get a block instead.
void UIInteractionStack::SendControllerHighlightStart() {
    if (m_isPaused) return;
    CleanStack();
    UIInteractionStackList& stack = *m_currentStack;
    bool blocked = false;
    for (int i = stack.GetNumEntries() - 1; i >= 0; --i) {
        i = std::min(i, stack.GetNumEntries() - 1);
        UIInteractionFilter* filter = stack.GetByIndex(i);
        if (!filter) continue;
        if (blocked) {
            filter->SendHighlightBlock();
            continue;
        }
        stack.MarkUnchanged();
        if (filter->SendHighlightPass() != EventResponse::PassEventThrough) blocked = true;
        if (stack.HasChanged()) {
            blocked = true;
            i = stack.GetNumEntries();
        }
    }
}

void UIInteractionStack::SendButtonEvent(ButtonInputEvent& event) {
    if (m_isPaused) return;
    CleanStack();
    UIInteractionStackList& stack = *m_currentStack;
    for (int i = stack.GetNumEntries() - 1; i >= 0; --i) {
        UIInteractionFilter* filter = stack.GetByIndex(i);
        if (!filter) continue;
        stack.MarkUnchanged();
        // A changed list ends the event even if the filter passed it on; otherwise one press could
        // also reach a filter that the press itself has just opened. Unlike the mouse walk, the
        // filters below are not told.
        if (filter->SendButtonEvent(event) != EventResponse::PassEventThrough || stack.HasChanged()) return;
    }
}

void UIInteractionStack::SendAxisEvent(AxisInputEvent& event) {
    if (m_isPaused) return;
    CleanStack();
    UIInteractionStackList& stack = *m_currentStack;
    for (int i = stack.GetNumEntries() - 1; i >= 0; --i) {
        if (i >= stack.GetNumEntries()) continue;  // the stack shrank under the walk
        UIInteractionFilter* filter = stack.GetByIndex(i);
        // A list change does not end an axis event, only a filter that stops it does.
        if (filter && filter->SendAxisEvent(event) != EventResponse::PassEventThrough) return;
    }
}

void UIInteractionStack::SendTouchEvent(TouchStatusEvent& event) {
    UIInteractionStackList& stack = *m_currentStack;
    // Runs from the lowest entry up and ends only on BlockEventFinishFrame; any other answer lets
    // the next filter have the touch. The count is read on each pass, so a list that shrinks ends
    // the loop early.
    for (int i = 0; i < stack.GetNumEntries(); ++i) {
        UIInteractionFilter* filter = stack.GetByIndex(i);
        if (filter && filter->SendTouchEvent(event) == EventResponse::BlockEventFinishFrame) return;
    }
}

// The topmost filter with a blocking answer decides. A plain Visible leaves the question to the
// filters below, and with no blocking answer the mouse is visible.
bool UIInteractionStack::IsMouseVisible() {
    CleanStack();
    UIInteractionStackList& stack = *m_currentStack;
    for (int i = stack.GetNumEntries() - 1; i >= 0; --i) {
        UIInteractionFilter* filter = stack.GetByIndex(i);
        if (!filter) continue;
        switch (filter->IsMouseVisible()) {
            case MouseVisibility::HiddenAndBlock:
                return false;
            case MouseVisibility::VisibleAndBlock:
                return true;
            case MouseVisibility::Visible:
                break;
        }
    }
    return true;
}

void UIInteractionStack::RegisterCamera(UIInteractionCamera& camera) { m_uiInteractionCameras.emplace_back(&camera); }

void UIInteractionStack::RemoveCamera(UIInteractionCamera& camera) {
    auto it = std::find(m_uiInteractionCameras.begin(), m_uiInteractionCameras.end(),
                        engine::Handle<UIInteractionCamera>(&camera));
    if (it != m_uiInteractionCameras.end()) m_uiInteractionCameras.erase(it);
}

// Where the layer masks of several cameras overlap, the one registered first wins. Returns null
// when no registered camera serves the layer.
UIInteractionCamera* UIInteractionStack::GetCameraFor(int layer) const {
    for (const auto& handle : m_uiInteractionCameras)
        if (UIInteractionCamera* camera = handle.Get();
            camera && engine::LayerMask::Contains(camera->GetLayerMask(), layer))
            return camera;
    return nullptr;
}

// Reads the object's layer on each call, so moving a selectable to another layer can change its
// camera at once.
UIInteractionCamera* UIInteractionStack::GetCameraFor(const UISelectable& selectable) const {
    return GetCameraFor(selectable.GetGameObject().GetLayer());
}
