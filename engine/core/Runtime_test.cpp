/*
 * Drives a real Runtime through hand-sized frames and checks what it calls, in what order, and
 * what lives on afterwards. Recording components append to one global list of strings. A test
 * changes scenes, objects or components, calls Step, then takes the list and compares it with the
 * expected sequence, so calls left over from setup have to be drained first. Scene loads are
 * served by a small source that builds objects in code. The later tests leave the list alone: they
 * count fixed steps, compare transform values, and check which runtime is current when two are
 * nested.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Shared by the recording components in this file and outlives each test, so the fixture clears it
// in SetUp. The order of entries is the order of the calls, across objects.
std::vector<std::string> g_calls;

// Records every lifecycle call as "<object>.<call>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The flag is folded into the name, so pausing and resuming appear as different entries.
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Entries are told apart by object name alone, so recorded objects in one test need distinct
    // names, and two recorders on one object would be indistinguishable.
    void Note(const char* call) { g_calls.push_back(GetGameObject().GetName() + "." + call); }
};

// Adds no behaviour. It is a type of its own because the execution order is registered per
// component type, and plain Recorders must keep the default one.
class LateLateRecorder : public Recorder {};
VX_REGISTER_COMPONENT_ORDER(LateLateRecorder, "LateLateRecorder", ExecutionOrder::LateLate);

// Builds two named scenes in code: "A" with objects a1, a2; "B" with b1.
class TwoSceneSource : public SceneSource {
public:
    bool HasScene(const std::string& name) const override { return name == "A" || name == "B"; }
    // Runs while a Runtime is current, since it creates its objects through Runtime::Current().
    // The scene is passed explicitly because a null scene would mean the active one, which during
    // an additive load is not the scene being built. It accepts any name and returns true, so
    // rejecting an unknown scene rests on HasScene.
    bool BuildScene(const std::string& name, Scene& scene) override {
        Runtime& rt = Runtime::Current();
        if (name == "A") {
            rt.CreateGameObject("a1", &scene)->AddComponent<Recorder>();
            rt.CreateGameObject("a2", &scene)->AddComponent<Recorder>();
        } else {
            rt.CreateGameObject("b1", &scene)->AddComponent<Recorder>();
        }
        return true;
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        runtime.SetSceneSource(&source);
        // Twice the 1/60 s frame the tests use, so a fixed step falls on every second Step: 1/60
        // is too little, 2/60 reaches 1/30 exactly. Whether FixedUpdate belongs in an expected
        // list therefore depends on how many Steps the test has already made.
        runtime.GetTime().fixedDeltaTime = 1.0 / 30.0;
    }
    // Reading also empties the list, so an expectation covers just the calls since the previous
    // Take. A result needed for two checks has to be kept in a variable.
    std::vector<std::string> Take() {
        auto out = g_calls;
        g_calls.clear();
        return out;
    }

    Runtime runtime;
    TwoSceneSource source;
};

using Calls = std::vector<std::string>;

TEST_F(RuntimeTest, LifecycleOrderAcrossTwoScenes) {
    runtime.LoadScene("A");
    EXPECT_TRUE(Take().empty()) << "a load takes effect at the next frame";

    // 1/60 s frames against a 1/30 s fixed step: the first frame has no fixed step.
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(), (Calls{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "a1.Start", "a2.Start", "a1.Update",
                             "a2.Update", "a1.LateUpdate", "a2.LateUpdate"}));

    // The second frame brings the accumulated time to 1/30 s, so one fixed step runs ahead of
    // Update. Start does not come again.
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(),
              (Calls{"a1.FixedUpdate", "a2.FixedUpdate", "a1.Update", "a2.Update", "a1.LateUpdate", "a2.LateUpdate"}));

    // A single load tears the old scene down before the new one is built, and the later object
    // goes first: a2, then a1. This is the third frame, with 1/60 s accumulated again, so b1 gets
    // no FixedUpdate yet.
    runtime.LoadScene("B", LoadSceneMode::Single);
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(), (Calls{"a2.OnDisable", "a2.OnDestroy", "a1.OnDisable", "a1.OnDestroy", "b1.Awake", "b1.OnEnable",
                             "b1.Start", "b1.Update", "b1.LateUpdate"}));

    runtime.LoadScene("A", LoadSceneMode::Additive);
    runtime.Step(1.0 / 60.0);
    Calls frame = Take();
    // Loading comes first in a frame, so the new object's Awake precedes even the fixed step that
    // this fourth frame runs for b1.
    EXPECT_EQ(frame.front(), "a1.Awake");
    EXPECT_NE(std::find(frame.begin(), frame.end(), "b1.FixedUpdate"), frame.end());

    // b1 comes first because it was created before this second pair of a1 and a2; calls of equal
    // execution order follow creation, not names.
    runtime.SendApplicationPause(true);
    runtime.SendApplicationQuit();
    EXPECT_EQ(Take(), (Calls{"b1.Pause", "a1.Pause", "a2.Pause", "b1.Quit", "a1.Quit", "a2.Quit"}));
    EXPECT_TRUE(runtime.IsQuitRequested());
}

// The late object is created first on purpose: by creation order alone it would lead each phase.
// The expected list shows the execution order deciding Start and Update as well as LateUpdate.
TEST_F(RuntimeTest, LateLateComponentsRunAfterEveryLateCall) {
    Scene* scene = runtime.CreateScene("S");
    runtime.CreateGameObject("late", scene)->AddComponent<LateLateRecorder>();
    runtime.CreateGameObject("normal", scene)->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries that AddComponent produced at once, leaving only what
    // the frame itself calls.
    Take();
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(), (Calls{"normal.Start", "late.Start", "normal.Update", "late.Update", "normal.LateUpdate",
                             "late.LateUpdate"}));
}

// Runs a step of its own inside its Update (the first to update), then stays quiet.
class FirstUpdater : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        g_calls.push_back("first.Update");
        // The function is moved out of the member before it runs, so it runs once and later frames
        // only record the Update.
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
};

// A frame pass calls what was callable when it began, each at its turn if it still is: changes
// made by an earlier component apply to the later ones, components enabled during the pass wait
// for the next frame, and one disabled and enabled again is still called.
TEST_F(RuntimeTest, ChangesDuringAFramePassApplyFromTheirTurn) {
    Scene* scene = runtime.CreateScene("S");
    auto* first = runtime.CreateGameObject("first", scene)->AddComponent<FirstUpdater>();
    auto* flicker = runtime.CreateGameObject("flicker", scene)->AddComponent<Recorder>();
    auto* waiting = runtime.CreateGameObject("waiting", scene)->AddComponent<Recorder>();
    GameObject* doomed = runtime.CreateGameObject("doomed", scene);
    doomed->AddComponent<Recorder>();
    GameObject* hidden = runtime.CreateGameObject("hidden", scene);
    hidden->AddComponent<Recorder>();
    runtime.CreateGameObject("last", scene)->AddComponent<Recorder>();
    // One frame with no hook set gets every component through Start, so the next frame's list
    // holds components that are already being updated.
    runtime.Step(1.0 / 60.0);
    waiting->SetEnabled(false);
    Take();

    // Runs inside the Update pass, at the first entry. At that moment flicker, doomed, hidden and
    // last are still to come, while waiting was disabled before the pass began and is not among
    // them.
    first->onUpdate = [&] {
        flicker->SetEnabled(false);
        flicker->SetEnabled(true);
        waiting->SetEnabled(true);
        runtime.DestroyImmediate(doomed);
        hidden->SetActive(false);
    };
    runtime.Step(1.0 / 60.0);
    Calls frame = Take();
    Calls updates;
    // The dot in the suffix matters: it matches "last.Update" but neither "last.FixedUpdate" nor
    // "last.LateUpdate".
    for (const auto& call : frame)
        if (call.ends_with(".Update")) updates.push_back(call);
    // flicker is enabled again by its turn and is called; doomed is gone and hidden is inactive by
    // theirs. waiting is enabled too late for this pass and shows up in the next frame's.
    EXPECT_EQ(updates, (Calls{"first.Update", "flicker.Update", "last.Update"}));
    EXPECT_NE(std::find(frame.begin(), frame.end(), "waiting.LateUpdate"), frame.end())
        << "the late pass begins after the change";

    runtime.Step(1.0 / 60.0);
    updates.clear();
    for (const auto& call : Take())
        if (call.ends_with(".Update")) updates.push_back(call);
    EXPECT_EQ(updates, (Calls{"first.Update", "flicker.Update", "waiting.Update", "last.Update"}));
}

// Moving an object under an inactive one switches its whole subtree off, and back on.
TEST_F(RuntimeTest, ReparentingCarriesActivityDownTheSubtree) {
    Scene* scene = runtime.CreateScene("S");
    GameObject* off = runtime.CreateGameObject("off", scene);
    off->SetActive(false);
    GameObject* branch = runtime.CreateGameObject("branch", scene);
    GameObject* leaf = runtime.CreateGameObject("leaf", scene, branch);
    leaf->AddComponent<Recorder>();
    runtime.Step(1.0 / 60.0);
    Take();

    // branch stays active itself; only its new ancestor is off. leaf, two levels below, gets
    // OnDisable inside the SetParent call, without waiting for a frame.
    branch->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(leaf->IsActiveInHierarchy());
    EXPECT_EQ(Take(), (Calls{"leaf.OnDisable"}));
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(Take().empty());

    off->SetActive(true);
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
    EXPECT_EQ(Take(), (Calls{"leaf.OnEnable"}));
    // Switching branch off gives leaf its OnDisable. Detaching it then records nothing, because
    // branch is still off by its own flag, and only SetActive(true) brings OnEnable.
    branch->SetActive(false);
    branch->GetTransform().SetParent(nullptr);
    EXPECT_FALSE(leaf->IsActiveInHierarchy()) << "its own parent is still off";
    branch->SetActive(true);
    // The third Step of this test: the second used up the accumulated 1/30 s, so this one has just
    // 1/60 s and no FixedUpdate is expected. Start already ran in the first.
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(), (Calls{"leaf.OnDisable", "leaf.OnEnable", "leaf.Update", "leaf.LateUpdate"}));
}

TEST_F(RuntimeTest, DeactivationAndReactivation) {
    Scene* scene = runtime.CreateScene("S");
    GameObject* parent = runtime.CreateGameObject("p", scene);
    GameObject* child = runtime.CreateGameObject("c", scene, parent);
    child->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(Take().empty()) << "nothing runs under an inactive parent, not even Start";

    // Enabling is immediate, but the Start that was held back waits for the next frame. That is
    // the second Step, so it includes a fixed step, and Start must come before FixedUpdate.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Take(), (Calls{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(RuntimeTest, InactiveObjectIsAwokenOnFirstActivation) {
    Scene* scene = runtime.CreateScene("S");
    GameObject* object = runtime.CreateGameObject("o", scene);
    // Switched off before the component is added, so AddComponent records nothing; Awake is
    // postponed to the first activation and is then followed directly by OnEnable.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"o.Awake", "o.OnEnable"}));
}

TEST_F(RuntimeTest, DestroyIsDeferredAndHandlesTurnEmpty) {
    Scene* scene = runtime.CreateScene("S");
    GameObject* object = runtime.CreateGameObject("o", scene);
    Recorder* recorder = object->AddComponent<Recorder>();
    Handle<GameObject> objectHandle(object);
    Handle<Recorder> recorderHandle(recorder);
    // Copied now because the object cannot be asked once it is destroyed; it is compared below
    // with the id of a later object.
    int32_t id = object->GetInstanceID();
    EXPECT_NE(id, 0);

    // Called between frames, so the request waits for the end of the next Step.
    runtime.Destroy(object);
    EXPECT_TRUE(objectHandle.IsAlive()) << "destruction waits for the end of the frame";
    Take();
    runtime.Step(1.0 / 60.0);
    Calls frame = Take();
    // Stops the test here if the list is too short, since the next line indexes size() - 2.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[frame.size() - 2], "o.OnDisable");
    EXPECT_EQ(frame.back(), "o.OnDestroy");
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_FALSE(recorderHandle.IsAlive());
    EXPECT_EQ(recorderHandle.Get(), nullptr);

    // A new object never answers to the old handle, even if it reuses the slot.
    GameObject* other = runtime.CreateGameObject("other", scene);
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_NE(other->GetInstanceID(), id);
}

// Destroys its `next` when it goes: a destroy queued while the frame's destroys run.
class ChainDestroyer : public Recorder {
public:
    // Records its own call before queueing the next object, so the order in the list is the order
    // of destruction. An empty or dead handle gives nullptr, which ends the chain.
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (GameObject* n = next.Get()) Runtime::Current().Destroy(n);
    }
    Handle<GameObject> next;
};

// The destroy list keeps its storage from frame to frame: each frame destroys what was queued
// since, including what the destroyed queue as they go, and nothing from before.
TEST_F(RuntimeTest, EachFrameDestroysWhatWasQueuedSinceAndWhatTheyQueue) {
    Scene* scene = runtime.CreateScene("S");
    auto make = [&](const char* name) { return runtime.CreateGameObject(name, scene); };
    GameObject* a = make("a");
    GameObject* b = make("b");
    GameObject* c = make("c");
    a->AddComponent<ChainDestroyer>()->next = c;
    b->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    GameObject* d = make("d");
    d->AddComponent<Recorder>();
    runtime.Step(1.0 / 60.0);
    Take();

    // c is not queued here: it joins when a is destroyed, behind b which is already waiting, and
    // still goes in the same frame. Hence a, b, c.
    runtime.Destroy(a);
    runtime.Destroy(b);
    runtime.Step(1.0 / 60.0);
    Calls destroyed;
    for (const std::string& call : Take())
        if (call.ends_with(".OnDestroy")) destroyed.push_back(call);
    EXPECT_EQ(destroyed, (Calls{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));

    // A frame with nothing queued comes between, so entries left in the reused storage would
    // surface either here or beside d.
    runtime.Step(1.0 / 60.0);
    runtime.Destroy(d);
    runtime.Step(1.0 / 60.0);
    destroyed.clear();
    for (const std::string& call : Take())
        if (call.ends_with(".OnDestroy")) destroyed.push_back(call);
    EXPECT_EQ(destroyed, (Calls{"d.OnDestroy"}));
}

TEST_F(RuntimeTest, DestroyImmediateComponent) {
    Scene* scene = runtime.CreateScene("S");
    GameObject* object = runtime.CreateGameObject("o", scene);
    Recorder* recorder = object->AddComponent<Recorder>();
    Handle<Recorder> handle(recorder);
    Take();
    // Both calls happen inside DestroyImmediate, with no Step, and the object outlives its
    // component.
    runtime.DestroyImmediate(recorder);
    EXPECT_EQ(Take(), (Calls{"o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, DontDestroyOnLoadSurvivesSingleLoads) {
    runtime.LoadScene("A");
    runtime.Step(1.0 / 60.0);
    // Created without a scene, so it lands in the active scene A and would be destroyed with it if
    // the next line did not move it out.
    GameObject* keeper = runtime.CreateGameObject("keeper");
    runtime.DontDestroyOnLoad(keeper);
    Handle<GameObject> handle(keeper);
    std::vector<std::string> unloaded;
    // The lambda writes to a local vector that is gone before the fixture's runtime is, so the
    // subscription is ended at the bottom of the test.
    auto subscription = runtime.OnSceneUnloaded.Subscribe([&](Scene* s) { unloaded.push_back(s->GetName()); });
    runtime.LoadScene("B");
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"A"}));
    EXPECT_EQ(runtime.GetActiveScene()->GetName(), "B");
    runtime.OnSceneUnloaded.Unsubscribe(subscription);
}

TEST_F(RuntimeTest, FindsFirstActiveObjectOfType) {
    Scene* scene = runtime.CreateScene("S");
    // Comes before the visible object in the walk, so a search that ignored activity would return
    // this one's component.
    GameObject* hidden = runtime.CreateGameObject("hidden", scene);
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    GameObject* shown = runtime.CreateGameObject("shown", scene);
    Recorder* visible = shown->AddComponent<Recorder>();
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), visible);
    EXPECT_EQ(runtime.FindGameObject("hidden"), nullptr);
    EXPECT_EQ(runtime.FindGameObject("shown"), shown);
}

TEST_F(RuntimeTest, UnknownSceneIsAnError) {
    LogCapture log;
    // Keeps the expected error off the console. The setting is not tied to this test, so it is
    // switched back right after the step; the capture still sees the message.
    Log::SetPrintToStderr(false);
    auto op = runtime.LoadSceneAsync("Nowhere");
    runtime.Step(1.0 / 60.0);
    Log::SetPrintToStderr(true);
    // A failed load also counts as done, so code waiting on IsDone does not wait for ever and must
    // ask HasFailed to tell the two apart.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(RuntimeTest, AsyncLoadWaitsForActivation) {
    auto op = runtime.LoadSceneAsync("A");
    // Set after the request but before any Step, which is early enough because loads are processed
    // at the start of a frame.
    op->allowSceneActivation = false;
    runtime.StepFrames(3, 1.0 / 60.0);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->GetProgress(), 0.9f);
    EXPECT_EQ(runtime.GetSceneByName("A"), nullptr);
    // The operation was held at 0.9 for three frames with no scene to be found; once allowed, a
    // single frame completes it.
    op->allowSceneActivation = true;
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(runtime.GetSceneByName("A"), nullptr);
}

class FixedCounter : public Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

struct FixedCase {
    double timeScale;
    double fixedDelta;
    // FixedUpdate calls expected from 60 frames of 1/60 s, whatever the time scale makes of them
    // in game time.
    int expectedPerRealSecond;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsFollowScaledTime) {
    Runtime runtime;
    Scene* scene = runtime.CreateScene("S");
    auto* counter = runtime.CreateGameObject("o", scene)->AddComponent<FixedCounter>();
    runtime.GetTime().timeScale = GetParam().timeScale;
    runtime.GetTime().fixedDeltaTime = GetParam().fixedDelta;
    runtime.StepFrames(60, 1.0 / 60.0);  // one real second
    EXPECT_EQ(counter->fixedSteps, GetParam().expectedPerRealSecond);
}

// Traced per frame: at scale 1 each frame adds 1/60 s and a 1/30 s step falls on every second one.
// At scale 0.5 it adds 1/120 s, so the same step takes four frames (60 / 4 = 15), and a step of
// 0.5/30 = 1/60 s takes two (30). At scale 0 nothing accumulates.
INSTANTIATE_TEST_SUITE_P(Scales, FixedStepTest,
                         ::testing::Values(FixedCase{1.0, 1.0 / 30.0, 30},
                                           // half speed with the normal step: 15 a real second (30 a game second)
                                           FixedCase{0.5, 1.0 / 30.0, 15},
                                           // half speed with the step scaled along: 30 a real second
                                           FixedCase{0.5, 0.5 / 30.0, 30}, FixedCase{0.0, 1.0 / 30.0, 0}));

// World values are kept between queries; every change above a transform must reach it. Each
// is checked against the parent's uncached point transform, which must agree to the bit.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    Runtime runtime;
    Scene* scene = runtime.CreateScene("S");
    GameObject* root = runtime.CreateGameObject("root", scene);
    GameObject* mid = runtime.CreateGameObject("mid", scene, root);
    GameObject* leaf = runtime.CreateGameObject("leaf", scene, mid);
    GameObject* other = runtime.CreateGameObject("other", scene);
    Transform& m = mid->GetTransform();
    Transform& l = leaf->GetTransform();
    m.SetLocalPosition(Vector3(1, 2, 3));
    l.SetLocalPosition(Vector3(0, 0, 4));
    other->GetTransform().SetPosition(Vector3(-5, 0, 0));
    // Besides checking, these queries make the transforms work out their world values again, so
    // the next change has something stale to replace. Skipping a call between two changes would
    // weaken the test of the second one.
    auto expectFresh = [&](const char* after) {
        EXPECT_EQ(l.GetPosition(), m.TransformPoint(l.GetLocalPosition())) << after;
        EXPECT_EQ(l.GetRotation(), m.GetRotation() * l.GetLocalRotation()) << after;
        EXPECT_EQ(l.GetLossyScale().x, m.GetLossyScale().x * l.GetLocalScale().x) << after;
        Matrix4x4 matrix = l.GetLocalToWorldMatrix();
        Vector3 origin = matrix.MultiplyPoint(Vector3(0, 0, 0));
        // The matrix route rounds differently from the position route, so this check has a
        // tolerance while those above are exact.
        EXPECT_NEAR((origin - l.GetPosition()).Magnitude(), 0.0f, 1e-4f) << after;
    };
    expectFresh("first query");
    // Nothing changed since the first query, so this one covers reading values that are already
    // kept.
    expectFresh("second query");

    root->GetTransform().SetPosition(Vector3(10, 0, 0));
    expectFresh("moving the root");
    root->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    expectFresh("turning the root");
    root->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    expectFresh("scaling the root");
    m.SetLocalRotation(Quaternion::Euler(30, 0, 0));
    expectFresh("turning the middle");
    // From here on root is no longer above the leaf, so its kept values must follow other instead,
    // and the later changes are made there.
    m.SetParent(&other->GetTransform(), false);
    expectFresh("re-parenting the middle");
    other->GetTransform().Translate(Vector3(0, 1, 0));
    expectFresh("moving the new parent");

    // A pose set again unchanged keeps what is kept below it; the next real change still reaches it.
    Transform& o = other->GetTransform();
    o.SetPosition(o.GetPosition());
    o.SetRotation(o.GetRotation());
    m.SetPosition(m.GetPosition());
    expectFresh("setting the same poses again");
    // Tiny changes must count: if "unchanged" were judged with a tolerance, a move of 0.001 or a
    // turn of 0.01 degrees could be dropped and the leaf left behind.
    o.SetPosition(o.GetPosition() + Vector3(0, 0, 1e-3f));
    expectFresh("moving the new parent a little");
    o.SetRotation(Quaternion::Euler(0, 0.01f, 0));
    expectFresh("turning the new parent a little");
    m.SetRotation(Quaternion::Euler(0, 45, 0));
    expectFresh("turning the middle in world space");
    // 0 and -0 compare equal but are not the same value: the write is kept.
    o.SetPosition(Vector3(0, 0, 0));
    o.SetPosition(Vector3(-0.0f, 0, 0));
    // other has no parent, so its local position shows directly what was written. signbit is
    // needed because -0 == 0 is true.
    EXPECT_TRUE(std::signbit(o.GetLocalPosition().x));
    expectFresh("moving the new parent to -0");
}

TEST(TransformTest, ReparentingKeepsWorldPose) {
    Runtime runtime;
    Scene* scene = runtime.CreateScene("S");
    GameObject* parent = runtime.CreateGameObject("p", scene);
    parent->GetTransform().SetPosition(Vector3(10, 0, 0));
    parent->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    parent->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = runtime.CreateGameObject("c", scene);
    child->GetTransform().SetPosition(Vector3(10, 0, 5));

    // With the default arguments the world pose is kept and the local one is recomputed. The
    // parent is already moved, turned and scaled, so all three have to be undone.
    child->GetTransform().SetParent(&parent->GetTransform());
    Vector3 world = child->GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    // Left-handed, y up: a 90 degree yaw turns +z (forward) into +x (right), so a point 5 ahead
    // in the world is 2.5 to the parent's left in its scaled local space.
    Vector3 local = child->GetTransform().GetLocalPosition();
    EXPECT_NEAR(local.x, -2.5f, 1e-4);
    EXPECT_NEAR(local.z, 0, 1e-4);
    EXPECT_EQ(parent->GetTransform().Find("c"), &child->GetTransform());
    EXPECT_EQ(child->GetTransform().GetPath(), "p/c");

    // Detaching keeps the world pose too: z is still 5, although the local z under the parent was
    // 0.
    child->GetTransform().SetParent(nullptr);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_NEAR(child->GetTransform().GetPosition().z, 5, 1e-4);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Constructing a runtime makes it current, and destroying it restores the one before rather than
// leaving none. The static lookups therefore go back to the outer runtime as soon as the inner
// scope closes.
TEST(RuntimeNestingTest, AScratchRuntimeHandsCurrentBackWhenItEnds) {
    Runtime outer;
    {
        Runtime scratch;
        EXPECT_EQ(Runtime::TryCurrent(), &scratch);
    }
    EXPECT_EQ(Runtime::TryCurrent(), &outer);
}

}  // namespace
}  // namespace engine
