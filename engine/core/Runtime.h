// The running engine: loaded scenes, every live component, the frame loop, time, routines and
// deferred destruction. One Runtime is current at a time (the game's, or a test's own); the
// static facades (Time, GameObject::Find, Singleton lookups) read the current one.
//
// One frame (Step), in order:
//   1. pending scene loads and activations;
//   2. fixed steps, as many as the accumulated scaled time allows (none at time scale 0): pending
//      Starts, FixedUpdate, OnPhysicsStep (physics and its callbacks), routines waiting for the
//      fixed step;
//   3. OnBeforeUpdate (input snapshot), pending Starts, Update, routines (next frame, waits,
//      predicates, async operations);
//   4. pending Starts, LateUpdate (by execution order: late-late components run last);
//   5. OnRender, routines waiting for the end of the frame, deferred destruction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects by name (the content library does, from the scene files).
class ContentLibrary;
class RuntimeServices;

class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool HasScene(const std::string& name) const = 0;
    // Creates the scene's objects inside `scene`; false (with the error logged) when it cannot.
    virtual bool BuildScene(const std::string& name, Scene& scene) = 0;
};

// A scene load in progress; done once the scene is loaded (or failed).
class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return m_done; }
    float GetProgress() const override { return m_done ? 1.0f : m_progress; }
    bool HasFailed() const { return m_failed; }
    const std::string& GetSceneName() const { return m_sceneName; }
    // While false the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    int priority = 0;

private:
    friend class Runtime;
    std::string m_sceneName;
    LoadSceneMode m_mode = LoadSceneMode::Single;
    bool m_done = false;
    bool m_failed = false;
    float m_progress = 0.0f;
    int64_t m_requestFrame = 0;
};

// Completes at the start of the frame after it was requested.
class FrameDelayedOperation : public AsyncOperation {
public:
    bool IsDone() const override { return m_done; }
    float GetProgress() const override { return m_done ? 1.0f : 0.0f; }

private:
    friend class Runtime;
    bool m_done = false;
    int64_t m_requestFrame = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();
    // Unique per runtime of this process (addresses repeat; serials do not).
    uint64_t GetSerial() const { return m_serial; }
    // Services and caches that live as long as this runtime (made on first use).
    RuntimeServices& GetServices();

    // --- Frame loop -------------------------------------------------------------------------
    void Step(double realDeltaSeconds);
    void StepFrames(int frames, double realDeltaSeconds);
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    bool IsInFrame() const { return m_inFrame; }

    TimeState& GetTime() { return m_time; }
    RoutineScheduler& GetRoutines() { return *m_routines; }

    Event<> OnBeforeUpdate;  // platform input fills its snapshot here
    Event<> OnRender;        // drawing, and queued mesh commits
    Event<> OnPhysicsStep;   // each fixed step, after every FixedUpdate (tick sets included)

    // --- Scenes -----------------------------------------------------------------------------
    void SetSceneSource(SceneSource* source) { m_sceneSource = source; }
    SceneSource* GetSceneSource() const { return m_sceneSource; }
    // The content library objects and templates come from (also the scene source when set). A
    // template, so the core needs no definition of the library (content sits above the core).
    template <class Library>
    void SetContent(Library* content) {
        m_content = content;
        if (content) m_sceneSource = content;
    }
    void SetContent(std::nullptr_t) { m_content = nullptr; }
    ContentLibrary* GetContent() const { return m_content; }
    // A new, empty, loaded scene (tests and code-built scenes).
    Scene* CreateScene(const std::string& name);
    Scene* GetActiveScene() const { return m_activeScene; }
    void SetActiveScene(Scene* scene) { m_activeScene = scene; }
    std::vector<Scene*> GetLoadedScenes() const;  // load order; the survivors' scene last
    Scene* GetSceneByName(const std::string& name) const;
    Scene& GetDontDestroyOnLoadScene() { return *m_dontDestroyScene; }

    // Takes effect at the start of the next frame, like every scene load.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads now: every object of the scene is destroyed, then OnSceneUnloaded fires.
    void UnloadScene(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // Resource unloading has nothing to free here; it still completes a frame later.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    Event<Scene*, LoadSceneMode> OnSceneLoaded;
    Event<Scene*> OnSceneUnloaded;

    // --- Objects ----------------------------------------------------------------------------
    // A new active object, at the root of `scene` (the active scene when null) or under `parent`.
    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object keeps answering until then.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // While a batch is open, new components are not awoken; closing the last batch awakes them
    // in creation order (a scene or template gets its fields and references set first).
    void BeginCreationBatch();
    void EndCreationBatch();

    // First component of type T on an object active in the hierarchy, scenes in load order.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (found || !o.IsActiveInHierarchy()) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        ForEachObject([&](GameObject& o) {
            if (includeInactive || o.IsActiveInHierarchy()) o.GetComponents<T>(out);
        });
    }
    GameObject* FindGameObject(const std::string& name) const;
    // Every object of every loaded scene, depth-first, inactive ones included. Each walk counts
    // (every Find above is one): play finds its services through GetServices() instead, so a
    // frame of play walks no scene.
    void ForEachObject(const std::function<void(GameObject&)>& f) const;
    uint64_t GetSceneScanCount() const { return m_sceneScans; }

    // --- Application ------------------------------------------------------------------------
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void AwakeAndEnable(Component* component);
    void OnHierarchyActivated(GameObject& object);
    void OnHierarchyDeactivated(GameObject& object);
    void DisableComponent(Component* component);
    void EnableComponent(Component* component);
    void DestroyComponentNow(Component* component);
    void DestroyObjectNow(GameObject* object);
    void RunTeardownCalls(GameObject& object);

    void ProcessPendingSceneOperations();
    bool PerformSceneLoad(const std::string& name, LoadSceneMode mode);
    void RunFixedSteps();
    void FlushPendingStarts();
    // Per-frame calls: each phase lists only the started, enabled components whose type overrides
    // it, in call order. A pass walks its list directly; the first change to that list during the
    // pass copies the entries still to come, so the pass calls what was listed when it began.
    enum Phase { kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase, kPhaseCount };
    template <class F>
    void RunPhase(int phase, F&& call);
    void ListForPhases(Component* component);
    void UnlistFromPhases(Component* component);
    void BeforePhaseListChange(int phase);
    void ProcessDeferredDestruction();
    RoutineTime GetRoutineTime() const;

    static Runtime* s_current;

    uint64_t m_serial;
    TimeState m_time;
    double m_fixedAccumulator = 0.0;
    bool m_quitRequested = false;
    bool m_inFrame = false;
    mutable uint64_t m_sceneScans = 0;
    int m_batchDepth = 0;
    uint64_t m_nextCreationSequence = 1;
    int m_nextSceneId = 1;

    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<RuntimeServices> m_services;
    SceneSource* m_sceneSource = nullptr;
    ContentLibrary* m_content = nullptr;
    std::vector<std::unique_ptr<Scene>> m_scenes;  // load order
    std::unique_ptr<Scene> m_dontDestroyScene;
    Scene* m_activeScene = nullptr;

    std::vector<Component*> m_components;               // by (execution order, creation sequence)
    std::vector<Component*> m_phaseLists[kPhaseCount];  // by (execution order, creation sequence)
    struct PhasePass {
        int phase = -1;   // the phase whose list is being walked, -1 between passes
        size_t next = 0;  // the first entry not visited yet
        size_t end = 0;   // the direct walk's end; 0 once the entries still to come were copied
        bool copied = false;
    };
    PhasePass m_pass;
    std::vector<Handle<Component>> m_phaseBuffer;  // the entries still to come, once copied
    std::vector<Handle<Component>> m_pendingStart;
    std::vector<Handle<Component>> m_startBatchStorage;
    std::vector<Handle<Component>> m_pendingAwake;
    std::vector<Handle<Object>> m_pendingDestroy;
    std::vector<Handle<Object>> m_destroyBatchStorage;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_pendingLoads;
    std::vector<std::pair<std::shared_ptr<FrameDelayedOperation>, int>> m_pendingUnloads;  // op, scene id (0: none)
};

}  // namespace engine
