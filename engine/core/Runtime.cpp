/*
 * Owns the scenes and drives the frame: Step runs queued scene work, fixed steps, updates,
 * rendering and finally deletions. A registered component goes through Awake and OnEnable, waits
 * in the start queue, and joins the sorted phase lists that RunPhase walks once FlushPendingStarts
 * reaches it. Destroy and the scene load and unload requests only queue work for a fixed point in
 * a frame. Callbacks may create, disable or delete objects at almost every step, so walks hold
 * Handles and check each entry again just before using it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Runtime* Runtime::s_current = nullptr;

namespace {
// Live runtimes, newest last: when one ends, the one made before it (if still alive) is current
// again, so a scratch runtime (a content check, say) does not leave the game without one.
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}
}  // namespace

namespace {
// Every component of an object and its descendants, collected first because the calls made on
// them may change the hierarchy. The lists are kept, one per nesting depth (a call made on one
// walk's components may start another), so that objects coming and going allocate nothing.
class CollectedComponents {
public:
    // The depth is the number of walks already open on this thread: the outermost uses list 0, one
    // started from its calls uses list 1. Walks close in reverse order of opening, which keeps
    // s_inUse equal to the next free depth.
    explicit CollectedComponents(GameObject& object) : m_depth(s_inUse++) {
        if (m_depth == s_lists.size()) s_lists.emplace_back().reserve(kRoom);
        std::vector<Handle<Component>>& list = s_lists[m_depth];
        list.clear();
        object.ForEachInHierarchy([&](GameObject& o) {
            for (auto& c : o.GetComponents()) list.emplace_back(c.get());
        });
    }
    ~CollectedComponents() {
        s_lists[m_depth].clear();
        --s_inUse;
    }
    CollectedComponents(const CollectedComponents&) = delete;
    CollectedComponents& operator=(const CollectedComponents&) = delete;

    const std::vector<Handle<Component>>& List() const { return s_lists[m_depth]; }

private:
    // Room for a character with its bones: a nested walk (an object torn down or woken from
    // another's calls) then does not grow its list while the game runs.
    static constexpr size_t kRoom = 512;
    size_t m_depth;
    // A deque: a deeper walk adding a list leaves the outer ones where they are. Per thread, as
    // each runtime's hierarchy calls run on the thread that owns it.
    static thread_local std::deque<std::vector<Handle<Component>>> s_lists;
    static thread_local size_t s_inUse;
};
thread_local std::deque<std::vector<Handle<Component>>> CollectedComponents::s_lists;
thread_local size_t CollectedComponents::s_inUse = 0;

// Lower execution order first, then the older component: order 5 with sequence 9 comes before
// order 10 with sequence 2. The component lists are kept sorted by this and searched by it, so
// neither key should change while a component is in one.
bool ComesBefore(const Component* a, const Component* b) {
    if (a->GetExecutionOrder() != b->GetExecutionOrder()) return a->GetExecutionOrder() < b->GetExecutionOrder();
    return a->GetCreationSequence() < b->GetCreationSequence();
}
}  // namespace

Runtime::Runtime() {
    static uint64_t s_nextSerial = 1;
    m_serial = s_nextSerial++;
    m_routines = std::make_unique<RoutineScheduler>(
        [](const std::string& message) { Log::Error("Routine failed: " + message); });
    // Id 0 belongs to this scene. ProcessPendingSceneOperations reads 0 as nothing to unload, and
    // UnloadScene refuses the scene itself, so it lasts as long as the runtime.
    m_dontDestroyScene = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    m_dontDestroyScene->m_loaded = true;
    LiveRuntimes().push_back(this);
    s_current = this;
}

Runtime::~Runtime() {
    // Tear everything down with its calls, while this runtime is still current.
    s_current = this;
    while (!m_scenes.empty()) UnloadScene(m_scenes.back().get());
    while (m_dontDestroyScene->GetRootCount() > 0) DestroyObjectNow(m_dontDestroyScene->GetRoot(0));
    // Nothing may keep pointing back at this runtime.
    for (auto& list : m_phaseLists)
        for (Component* c : list) {
            c->m_listedPhases = 0;
            c->m_listedIn = nullptr;
        }
    // Kept until the scenes are gone, since teardown stops the routines of each component.
    m_routines.reset();
    m_services.reset();  // after the scenes: their teardown may still use a service
    auto& live = LiveRuntimes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The newest runtime left becomes current, whichever one ended: with A and then B alive,
    // ending B selects A and ending A keeps B.
    s_current = live.empty() ? nullptr : live.back();
}

Runtime& Runtime::Current() {
    assert(s_current && "no engine runtime is running");
    return *s_current;
}

Runtime* Runtime::TryCurrent() { return s_current; }

RuntimeServices& Runtime::GetServices() {
    if (!m_services) m_services = std::make_unique<RuntimeServices>();
    return *m_services;
}

// --- Frame loop ---------------------------------------------------------------------------------

RoutineTime Runtime::GetRoutineTime() const {
    return RoutineTime{m_time.time, m_time.realtimeSinceStartup, m_time.frameCount};
}

// Calls one phase on its listed components in order, reading the list directly until something
// changes it. BeforePhaseListChange then saves the entries not yet reached and the second loop
// finishes from that copy. Example: in A, B, C, D, B's call disables C. The copy holds C and D, C
// fails the check and D is called. A component listed during the pass is not in the copy and waits
// for the next pass.
template <class F>
void Runtime::RunPhase(int phase, F&& call) {
    // Resets the pass on every way out, an exception included, so later list changes do not act on
    // a pass that has ended.
    struct EndPass {
        PhasePass& pass;
        ~EndPass() { pass = PhasePass{}; }
    } end{m_pass};
    const std::vector<Component*>& list = m_phaseLists[phase];
    m_pass = PhasePass{phase, 0, list.size(), false};
    // Until the list changes, every entry is started, enabled and active: deactivating or
    // disabling one takes it off the list, which ends the direct walk (the change sets `end` to 0,
    // and the list is not read again).
    Component* const* entries = list.data();
    for (size_t i = 0; i < m_pass.end; ++i) {
        Component* c = entries[i];
        // Set before the call, so that a copy made during it starts after this component and does
        // not call it twice.
        m_pass.next = i + 1;
        assert(c->IsActiveAndEnabled());
        call(*c);
    }
    if (!m_pass.copied) return;
    // Walked by index because ListForPhases may enlarge the buffer, and so move it, during these
    // calls.
    for (size_t i = 0; i < m_phaseBuffer.size(); ++i) {
        Component* c = m_phaseBuffer[i].Get();
        if (c && c->IsActiveAndEnabled()) call(*c);
    }
}

// Must run before the list is touched, while m_pass.next still points at the right entry. Further
// changes in the same pass return early, as the copy already holds everything left to call.
void Runtime::BeforePhaseListChange(int phase) {
    if (m_pass.phase != phase || m_pass.copied) return;
    const std::vector<Component*>& list = m_phaseLists[phase];
    m_phaseBuffer.clear();
    for (size_t i = m_pass.next; i < list.size(); ++i) m_phaseBuffer.emplace_back(list[i]);
    m_pass.copied = true;
    m_pass.end = 0;
}

// Adds the component to the list of each phase it takes part in and is not yet listed for, so
// calling it twice does no harm. Phase n is bit n: a mask of 5 means phases 0 and 2. A component
// listed in another runtime stays there.
void Runtime::ListForPhases(Component* component) {
    if (component->m_listedIn && component->m_listedIn != this) return;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const auto bit = static_cast<uint8_t>(1u << phase);
        if (!(component->m_phases & bit) || (component->m_listedPhases & bit)) continue;
        BeforePhaseListChange(phase);
        std::vector<Component*>& list = m_phaseLists[phase];
        list.insert(std::upper_bound(list.begin(), list.end(), component, ComesBefore), component);
        // A pass's copy of the rest of a list then never outgrows the buffer.
        if (list.capacity() > m_phaseBuffer.capacity()) m_phaseBuffer.reserve(list.capacity());
        component->m_listedPhases |= bit;
    }
    if (component->m_listedPhases) component->m_listedIn = this;
}

void Runtime::UnlistFromPhases(Component* component) {
    if (!component->m_listedIn) return;
    // The lists to clean are those of the runtime that holds the component, which need not be the
    // one asked.
    if (component->m_listedIn != this) {
        component->m_listedIn->UnlistFromPhases(component);
        return;
    }
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const auto bit = static_cast<uint8_t>(1u << phase);
        if (!(component->m_listedPhases & bit)) continue;
        BeforePhaseListChange(phase);
        std::vector<Component*>& list = m_phaseLists[phase];
        auto it = std::lower_bound(list.begin(), list.end(), component, ComesBefore);
        // The binary search finds the entry while its sort keys are as they were on insertion; if
        // they differ, a plain search still finds it, so no stale pointer stays in the list.
        if (it == list.end() || *it != component) it = std::find(list.begin(), list.end(), component);
        if (it != list.end()) list.erase(it);
    }
    component->m_listedPhases = 0;
    component->m_listedIn = nullptr;
}

// Calls Start once on each queued component that is still active and enabled. The loop repeats
// until the queue is empty, so components enabled by a Start call get theirs in the same flush.
void Runtime::FlushPendingStarts() {
    // The batch's storage is kept between frames: components enabled and disabled again before
    // they start (navigation agents) queue every frame.
    std::vector<Handle<Component>> batch = std::move(m_startBatchStorage);
    while (!m_pendingStart.empty()) {
        batch.clear();
        batch.swap(m_pendingStart);
        // Dead handles go first because the sort dereferences every entry.
        std::erase_if(batch, [](const Handle<Component>& h) { return !h; });
        // Components of one runtime never tie (each has its own creation sequence; a component
        // queued twice ties only with itself), so std::sort gives the order a stable sort would,
        // without borrowing a buffer from the heap each frame.
        std::sort(batch.begin(), batch.end(),
                  [](const Handle<Component>& a, const Handle<Component>& b) { return ComesBefore(a.Get(), b.Get()); });
        for (auto& handle : batch) {
            Component* c = handle.Get();
            // A skipped component leaves the queue without being started; EnableComponent queues
            // it again when it is next enabled. The m_started check also drops the second entry of
            // one queued twice.
            if (!c || c->m_started || !c->IsActiveAndEnabled()) continue;
            c->m_started = true;
            // Listed before Start runs, so a Start that disables its own component takes it off
            // the lists again through DisableComponent.
            if (c->m_enabledCalled) ListForPhases(c);
            c->Start();
        }
    }
    batch.clear();
    m_startBatchStorage = std::move(batch);
}

void Runtime::Step(double realDeltaSeconds) {
    assert(!m_inFrame && "Step must not be called from inside a frame");
    m_inFrame = true;
    // The runtime being stepped answers Runtime::Current(), even if a newer one was made since its
    // last frame.
    s_current = this;

    ++m_time.frameCount;
    m_time.unscaledDeltaTime = realDeltaSeconds;
    m_time.realtimeSinceStartup += realDeltaSeconds;
    m_time.unscaledTime += realDeltaSeconds;
    // The cap applies before the scale: a real delta of 0.5 with a maximum of 0.1 and a scale of 2
    // gives 0.2. The unscaled and realtime clocks above take the full 0.5.
    double scaledDelta = std::min(realDeltaSeconds, m_time.maximumDeltaTime) * m_time.timeScale;
    m_routines->BeginFrame(GetRoutineTime());

    ProcessPendingSceneOperations();

    // Fixed steps run on scaled time up to the end of this frame.
    m_fixedAccumulator += scaledDelta;
    RunFixedSteps();

    // Set only after the fixed steps, which overwrite deltaTime with their own step length.
    m_time.deltaTime = scaledDelta;
    m_time.time += scaledDelta;

    OnBeforeUpdate.Invoke();
    FlushPendingStarts();
    RunPhase(kUpdatePhase, [](Component& c) { c.Update(); });
    m_routines->ResumeAfterUpdate(GetRoutineTime());

    FlushPendingStarts();
    RunPhase(kLateUpdatePhase, [](Component& c) { c.LateUpdate(); });

    OnRender.Invoke();
    m_routines->ResumeEndOfFrame(GetRoutineTime());
    // Deletion comes last, so objects destroyed during the frame still exist for the render event
    // and the end-of-frame routines.
    ProcessDeferredDestruction();
    m_inFrame = false;
}

// Spends the accumulated time in whole fixed steps and keeps the rest for later frames: 0.05 at a
// step of 0.02 runs two steps and leaves 0.01.
void Runtime::RunFixedSteps() {
    if (m_time.timeScale <= 0.0 || m_time.fixedDeltaTime <= 0.0) return;
    // Guard against float drift: a remainder within a micro-step counts as a whole step.
    const double epsilon = m_time.fixedDeltaTime * 1e-6;
    double savedTime = m_time.time;
    while (m_fixedAccumulator + epsilon >= m_time.fixedDeltaTime) {
        m_fixedAccumulator -= m_time.fixedDeltaTime;
        m_time.fixedTime += m_time.fixedDeltaTime;
        m_time.inFixedStep = true;
        // Within a step the game clock and delta read as the fixed ones, so code shared between
        // Update and FixedUpdate can use the same calls. The frame's time is put back after the
        // loop.
        m_time.time = m_time.fixedTime;
        m_time.deltaTime = m_time.fixedDeltaTime;
        FlushPendingStarts();
        RunPhase(kFixedUpdatePhase, [](Component& c) { c.FixedUpdate(); });
        OnPhysicsStep.Invoke();
        m_routines->ResumeAfterFixedStep(GetRoutineTime());
        m_time.inFixedStep = false;
        // A callback may have changed either value. With a step length of 0 the loop would
        // subtract nothing and never end.
        if (m_time.fixedDeltaTime <= 0.0 || m_time.timeScale <= 0.0) break;
    }
    // A step granted by the tolerance can leave a tiny negative rest: at a step of 0.02, an
    // accumulator of 0.01999999 runs one step and ends at -0.00000001.
    if (m_fixedAccumulator < 0.0) m_fixedAccumulator = 0.0;
    m_time.time = savedTime;
}

void Runtime::StepFrames(int frames, double realDeltaSeconds) {
    // A quit request lets the current frame finish and stops the next one.
    for (int i = 0; i < frames && !m_quitRequested; ++i) Step(realDeltaSeconds);
}

void Runtime::ProcessDeferredDestruction() {
    // Both lists keep their storage: teardown calls that destroy more objects fill the one not
    // being walked, and neither is allocated anew the next frame.
    std::vector<Handle<Object>> batch = std::move(m_destroyBatchStorage);
    // Repeats until nothing is queued, so objects destroyed by teardown calls go in the same
    // frame. If a parent and its child are both queued and the parent goes first, the child's
    // handle then reads empty and is passed over.
    while (!m_pendingDestroy.empty()) {
        batch.clear();
        batch.swap(m_pendingDestroy);
        for (auto& handle : batch)
            if (Object* object = handle.Get()) DestroyImmediate(object);
    }
    batch.clear();
    m_destroyBatchStorage = std::move(batch);
}

// --- Components ---------------------------------------------------------------------------------

void Runtime::RegisterComponent(Component* component) {
    // Looked up by the dynamic type, so the component must be fully constructed by now. Order and
    // sequence have to be set before the sorted insert below, which compares them.
    if (const ComponentTypeInfo* info = TypeRegistry::FindComponent(typeid(*component))) {
        component->m_executionOrder = info->executionOrder;
        if (!component->m_phasesKnown) component->m_phases = info->phases;
    }
    component->m_creationSequence = m_nextCreationSequence++;
    auto at = std::upper_bound(m_components.begin(), m_components.end(), component, ComesBefore);
    m_components.insert(at, component);

    if (m_batchDepth > 0) {
        m_pendingAwake.emplace_back(component);
        return;
    }
    // On an inactive object nothing is called yet; OnHierarchyActivated awakes the component
    // later.
    if (component->GetGameObject().IsActiveInHierarchy()) AwakeAndEnable(component);
}

void Runtime::UnregisterComponent(Component* component) {
    auto range = std::equal_range(m_components.begin(), m_components.end(), component, ComesBefore);
    for (auto it = range.first; it != range.second; ++it) {
        if (*it == component) {
            m_components.erase(it);
            return;
        }
    }
}

void Runtime::AwakeAndEnable(Component* component) {
    if (!component->m_awoken) {
        // Set before the call, so that an Awake which switches its own object off and on is not
        // entered a second time.
        component->m_awoken = true;
        component->Awake();
    }
    // Awake may have disabled, deactivated or destroyed things.
    if (component->m_enabled && !component->m_enabledCalled && component->GetGameObject().IsActiveInHierarchy())
        EnableComponent(component);
}

// A component that has not started goes to the start queue instead of the phase lists, so no
// update reaches it before Start. The flag and the listing precede OnEnable, so an OnEnable that
// disables its component is undone properly, with a matching OnDisable.
void Runtime::EnableComponent(Component* component) {
    if (component->m_enabledCalled) return;
    component->m_enabledCalled = true;
    if (!component->m_started)
        m_pendingStart.emplace_back(component);
    else
        ListForPhases(component);
    component->OnEnable();
}

// Does nothing unless OnEnable was called, which keeps the two calls paired. An entry in the start
// queue may remain; FlushPendingStarts checks it again.
void Runtime::DisableComponent(Component* component) {
    if (!component->m_enabledCalled) return;
    component->m_enabledCalled = false;
    UnlistFromPhases(component);
    component->OnDisable();
}

void Runtime::BeginCreationBatch() { ++m_batchDepth; }

// Batches nest, and only the outermost end awakes the queued components, in the order they were
// registered. The depth is 0 by then, so objects created by those Awake calls awake at once.
void Runtime::EndCreationBatch() {
    assert(m_batchDepth > 0);
    if (--m_batchDepth > 0) return;
    std::vector<Handle<Component>> batch;
    batch.swap(m_pendingAwake);
    for (auto& handle : batch) {
        Component* c = handle.Get();
        if (c && c->GetGameObject().IsActiveInHierarchy()) AwakeAndEnable(c);
    }
    // Handed back for the next batch; only when nothing was queued meanwhile, which stays queued.
    batch.clear();
    if (m_pendingAwake.empty() && batch.capacity() > m_pendingAwake.capacity()) batch.swap(m_pendingAwake);
}

void Runtime::OnHierarchyActivated(GameObject& object) {
    const CollectedComponents components(object);
    for (const auto& handle : components.List()) {
        Component* c = handle.Get();
        // An earlier component's call may have deleted this one or switched its object off again.
        if (!c || !c->GetGameObject().IsActiveInHierarchy()) continue;
        if (m_batchDepth > 0 && !c->m_awoken) continue;  // the batch will awake it
        AwakeAndEnable(c);
    }
}

void Runtime::OnHierarchyDeactivated(GameObject& object) {
    const CollectedComponents components(object);
    for (const auto& handle : components.List()) {
        Component* c = handle.Get();
        if (!c) continue;
        c->StopAllRoutines();
        DisableComponent(c);
    }
}

// --- Objects ------------------------------------------------------------------------------------

GameObject* Runtime::CreateGameObject(const std::string& name, Scene* scene, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject());
    object->SetName(name);
    GameObject* raw = object.get();
    RegisterComponent(&raw->GetTransform());
    if (parent) {
        raw->m_parent = parent;
        raw->RefreshActiveInHierarchy();
        raw->SetSceneRecursive(parent->GetScene());
        parent->m_children.push_back(std::move(object));
    } else {
        // A given parent decides the scene and the scene argument is then ignored. With neither,
        // the object becomes a root of the active scene, or of a new one that CreateScene makes
        // active.
        if (!scene) scene = m_activeScene ? m_activeScene : CreateScene("Untitled");
        scene->AddRoot(std::move(object));
    }
    return raw;
}

// Only marks and queues the object, which goes at the end of the current frame, or of the next one
// if no frame is running. Repeated requests are ignored through the mark.
void Runtime::Destroy(Object* object) {
    if (!object || object->IsDestroyRequested()) return;
    object->MarkDestroyRequested();
    m_pendingDestroy.emplace_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        // Destroy does not make this check, so a Transform passed to it is refused here, when the
        // queue is processed.
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("A Transform cannot be destroyed on its own; destroy its object instead.");
            return;
        }
        DestroyComponentNow(component);
    } else {
        delete object;  // assets and other free-standing objects are owned by whoever destroys them
    }
}

// Two passes over the hierarchy: every component is disabled before the first OnDestroy runs, so
// the calls do not depend on which sibling or child comes first. Components that never awoke get
// no OnDestroy.
void Runtime::RunTeardownCalls(GameObject& object) {
    const CollectedComponents components(object);
    for (const auto& handle : components.List()) {
        Component* c = handle.Get();
        if (!c) continue;
        c->StopAllRoutines();
        DisableComponent(c);
    }
    for (const auto& handle : components.List()) {
        Component* c = handle.Get();
        if (!c || !c->m_awoken) continue;
        c->m_awoken = false;  // OnDestroy runs once
        c->OnDestroy();
    }
}

void Runtime::DestroyObjectNow(GameObject* object) {
    Handle<GameObject> handle(object);
    object->MarkDestroyRequested();
    RunTeardownCalls(*object);
    object = handle.Get();
    if (!object) return;  // a teardown call destroyed it already
    // Ownership is taken out of the parent or scene first, so the object is already off their
    // lists when its destructor runs.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object->GetParent()) {
        auto& siblings = parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (Scene* scene = object->GetScene()) {
        owned = scene->TakeRoot(object);
    }
    // owned goes out of scope: children and components are deleted.
}

void Runtime::DestroyComponentNow(Component* component) {
    Handle<Component> handle(component);
    component->MarkDestroyRequested();
    component->StopAllRoutines();
    DisableComponent(component);
    // OnDisable or OnDestroy may itself delete the component, so the handle is asked before each
    // further use.
    if (handle && component->m_awoken) {
        component->m_awoken = false;
        component->OnDestroy();
    }
    if (!handle) return;
    auto& list = component->GetGameObject().m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scenes own roots only, so the whole hierarchy around the object moves, not just the object
    // passed in.
    GameObject* root = &object->GetTransform().GetRoot()->GetGameObject();
    Scene* scene = root->GetScene();
    if (scene == m_dontDestroyScene.get()) return;
    std::unique_ptr<GameObject> owned = scene ? scene->TakeRoot(root) : nullptr;
    if (owned) m_dontDestroyScene->AddRoot(std::move(owned));
}

GameObject* Runtime::FindGameObject(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        // Keeps the first match in visiting order, with the persistent scene last. Inactive
        // objects are not found, and the walk goes on to the end even after a match.
        if (!found && o.GetName() == name && o.IsActiveInHierarchy()) found = &o;
    });
    return found;
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& f) const {
    ++m_sceneScans;
    auto visitScene = [&](Scene& scene) {
        for (size_t i = 0; i < scene.GetRootCount(); ++i) scene.GetRoot(i)->ForEachInHierarchy(f);
    };
    for (const auto& scene : m_scenes) visitScene(*scene);
    visitScene(*m_dontDestroyScene);
}

// --- Scenes -------------------------------------------------------------------------------------

Scene* Runtime::CreateScene(const std::string& name) {
    m_scenes.push_back(std::make_unique<Scene>(name, m_nextSceneId++));
    Scene* scene = m_scenes.back().get();
    scene->m_loaded = true;
    if (!m_activeScene) m_activeScene = scene;
    return scene;
}

std::vector<Scene*> Runtime::GetLoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : m_scenes) out.push_back(s.get());
    out.push_back(m_dontDestroyScene.get());
    return out;
}

Scene* Runtime::GetSceneByName(const std::string& name) const {
    // Gives the first scene of that name and does not look at the persistent one, although
    // GetLoadedScenes includes it.
    for (const auto& s : m_scenes)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

// Nothing is loaded during the call: the request waits for a later Step, as with the async form.
void Runtime::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_sceneName = name;
    op->m_mode = mode;
    op->m_requestFrame = m_time.frameCount;
    m_pendingLoads.push_back(op);
    return op;
}

void Runtime::ProcessPendingSceneOperations() {
    for (auto& [op, sceneId] : m_pendingUnloads) {
        // Work waits for a frame after the one that asked: a request made in frame 10 runs at the
        // start of frame 11.
        if (op->m_requestFrame >= m_time.frameCount) continue;
        if (sceneId != 0) {
            // Found by id rather than by pointer, as the scene may be gone since the request; the
            // operation then completes anyway.
            for (const auto& s : m_scenes) {
                if (s->GetId() == sceneId) {
                    UnloadScene(s.get());
                    // UnloadScene has erased from m_scenes, so this walk cannot continue.
                    break;
                }
            }
        }
        op->m_done = true;
    }
    std::erase_if(m_pendingUnloads, [](const auto& entry) { return entry.first->m_done; });

    // Loads complete in request order; one that may not activate holds back those behind it.
    while (!m_pendingLoads.empty()) {
        auto op = m_pendingLoads.front();
        if (op->m_requestFrame >= m_time.frameCount) break;
        if (!op->allowSceneActivation) {
            op->m_progress = 0.9f;
            break;
        }
        // Taken off the queue before loading, so loads requested by the new scene's calls line up
        // normally and wait for the next frame.
        m_pendingLoads.erase(m_pendingLoads.begin());
        op->m_failed = !PerformSceneLoad(op->m_sceneName, op->m_mode);
        op->m_done = true;
    }
}

bool Runtime::PerformSceneLoad(const std::string& name, LoadSceneMode mode) {
    // Checked before anything is unloaded, so a wrong name leaves the running scenes as they are.
    if (!m_sceneSource || !m_sceneSource->HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not in the content.");
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        while (!m_scenes.empty()) UnloadScene(m_scenes.back().get());
        m_activeScene = nullptr;
    }
    Scene* scene = CreateScene(name);
    scene->m_loaded = false;
    // Awake is held back until the whole scene is built and marked loaded, so an Awake can find
    // objects that were built after its own.
    BeginCreationBatch();
    bool built = m_sceneSource->BuildScene(name, *scene);
    scene->m_loaded = true;
    EndCreationBatch();
    if (mode == LoadSceneMode::Single || !m_activeScene) m_activeScene = scene;
    OnSceneLoaded.Invoke(scene, mode);
    // A failed build still leaves the scene in place and raises OnSceneLoaded; the result reaches
    // the caller as the operation's m_failed.
    return built;
}

// The root count is read anew each round because teardown calls may add or remove roots. The scene
// leaves the list before the event, yet lives until the listeners return, so they may still read
// its name and id.
void Runtime::UnloadScene(Scene* scene) {
    if (!scene || scene == m_dontDestroyScene.get()) return;
    while (scene->GetRootCount() > 0) DestroyObjectNow(scene->GetRoot(scene->GetRootCount() - 1));
    scene->m_loaded = false;
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& p) { return p.get() == scene; });
    std::unique_ptr<Scene> owned;
    if (it != m_scenes.end()) {
        owned = std::move(*it);
        m_scenes.erase(it);
    }
    if (m_activeScene == scene) m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front().get();
    OnSceneUnloaded.Invoke(scene);
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<FrameDelayedOperation>();
    op->m_requestFrame = m_time.frameCount;
    m_pendingUnloads.emplace_back(op, scene ? scene->GetId() : 0);
    return op;
}

// Unloads nothing: a null scene becomes id 0, which gives an operation that completes in a later
// frame.
std::shared_ptr<AsyncOperation> Runtime::UnloadUnusedAssets() { return UnloadSceneAsync(nullptr); }

// --- Application --------------------------------------------------------------------------------

void Runtime::SendApplicationPause(bool paused) {
    // A copy in execution order, as handles: the calls may add or delete components, and additions
    // are not notified.
    std::vector<Handle<Component>> all(m_components.begin(), m_components.end());
    for (auto& h : all)
        if (Component* c = h.Get(); c && c->HasAwoken()) c->OnApplicationPause(paused);
}

void Runtime::SendApplicationQuit() {
    std::vector<Handle<Component>> all(m_components.begin(), m_components.end());
    for (auto& h : all)
        if (Component* c = h.Get(); c && c->HasAwoken()) c->OnApplicationQuit();
    m_quitRequested = true;
}

// --- Time facade --------------------------------------------------------------------------------

namespace {
// Returns a reference into the current runtime, so the setters below change its clock directly. A
// runtime must be current.
TimeState& T() { return Runtime::Current().GetTime(); }
}  // namespace

// Inside a fixed step this gives the fixed step length, and GameTime the fixed time.
double Time::DeltaTime() { return T().deltaTime; }
double Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(double seconds) { T().fixedDeltaTime = seconds; }
double Time::TimeScale() { return T().timeScale; }
// Negative scales become 0, which stops game time and fixed steps while the unscaled clocks run
// on.
void Time::SetTimeScale(double scale) { T().timeScale = scale < 0.0 ? 0.0 : scale; }
double Time::GameTime() { return T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
double Time::FixedTime() { return T().fixedTime; }
double Time::RealtimeSinceStartup() { return T().realtimeSinceStartup; }
int64_t Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine
