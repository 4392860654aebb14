/*
 * Drives the content loader end to end on real files and judges it by the resulting objects, the
 * exact error text and the order of lifecycle calls. Probe assets and components declare their
 * fields through VisitFields, are registered for use by type name in the JSON, and the components
 * append to one shared call list. Content comes from the testdata trees in the source directory or
 * from a temporary folder that a test fills itself. A scene loaded through a Runtime needs
 * SetContent first and then one Step, which builds it; a LogCapture gathers the errors to compare.
 */
#include "engine/content/ContentLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"

namespace content_test {

// Content may give a value of this enum by name or by integer, since it has an EnumNames
// specialisation. The range check accepts 0 to 2, so adding an enumerator means extending the
// names and the error texts in kBrokenFields too.
enum class ProbeMode { Idle, Run, Fly };
enum class ProbeFallback { Soft, Hard };  // no names: integers only

}  // namespace content_test

// An explicit specialisation has to sit in a namespace that encloses the template, so content_test
// is closed around it. It must also come before the first Field call on a ProbeMode, which would
// otherwise instantiate the general template.
template <>
struct engine::EnumNames<content_test::ProbeMode> {
    // The position is the enum value: index 2 is "Fly", so the order must follow the enumerators.
    static constexpr std::array<const char*, 3> names{"Idle", "Run", "Fly"};
};

namespace content_test {

// What the lifecycle calls of the probes saw, in order.
std::vector<std::string>& Calls() {
    // One list for the whole process, so entries survive from test to test. The ContentLibraryTest
    // fixture clears it in SetUp; the check tests that read it clear it themselves.
    static std::vector<std::string> calls;
    return calls;
}

// An asset that can point at another of its kind, which gives the tests chains, derived types and
// loops to load. It counts its OnLoaded calls, so a second load that should have come from the
// cache shows up as a 2.
class ProbeData : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Field(v, "m_value", m_value);
        // The file holds a content path here and the loader turns it into a pointer, loading the
        // named asset on the way. That nested load is what makes reference loops possible.
        engine::Field(v, "m_next", m_next);
    }
    void OnLoaded() override {
        ++m_loadedCalls;
        // The message carries no file name. CheckAll reports it as "data/Complains.json: value
        // must not be negative", so the check both calls OnLoaded and puts the path in front of
        // what is logged there.
        if (m_value < 0) engine::Log::Error("value must not be negative");
    }
    int m_value = 0;
    ProbeData* m_next = nullptr;
    // Left out of VisitFields on purpose of the count: content cannot set it, so its value comes
    // from OnLoaded alone.
    int m_loadedCalls = 0;
};

// Stands for an asset of a more specific type: it satisfies a request for ProbeData, while a plain
// ProbeData does not satisfy a request for this one.
class DerivedProbeData final : public ProbeData {
public:
    void VisitFields(engine::FieldVisitor& v) override {
        // The base fields have to be visited as well. A field that no visit names is reported as
        // unknown, so without this call "m_value" in a derived file would be an error.
        ProbeData::VisitFields(v);
        engine::Field(v, "m_extra", m_extra);
    }
    std::string m_extra;
};

// Registration ties the class to the "type" string in asset files. The name has no namespace, both
// in the JSON and in messages such as "is a ProbeData, not a DerivedProbeData".
VX_REGISTER_ASSET(ProbeData);
VX_REGISTER_ASSET(DerivedProbeData);

// The component that handles in ContentProbe point at. Its identifier goes into the call list, so
// "target:42" proves both that Awake ran and that the fields were read before it.
class ContentTarget final : public engine::Component {
public:
    void Awake() override { Calls().push_back("target:" + std::to_string(m_id)); }
    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "m_id", m_id); }
    int m_id = 0;
};

// A record nested in a component's array, visited without any base class. It must stay an
// aggregate, because the live-copy test fills the array with {"x", 0.1f}.
struct ProbeStep {
    std::string m_name;
    float m_weight = 0.0f;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "m_name", m_name);
        engine::Field(v, "m_weight", m_weight);
    }
};

// A component with a field of every kind content can hold.
class ContentProbe final : public engine::Component {
public:
    // The label is the log entry, so it must already be loaded when Awake runs; an early Awake
    // would push an empty string.
    void Awake() override { Calls().push_back(m_label); }
    // Prefixed to tell it from an Awake entry. The content check tests rely on it to show that
    // tearing down the scratch objects calls no game code either.
    void OnDestroy() override { Calls().push_back("destroy:" + m_label); }
    void VisitFields(engine::FieldVisitor& v) override {
        // The strings are the keys used in JSON and in error texts, so renaming one breaks the
        // testdata and the expected messages, not just this class.
        engine::Field(v, "m_label", m_label);
        engine::Field(v, "m_flag", m_flag);
        engine::Field(v, "m_count", m_count);
        engine::Field(v, "m_big", m_big);
        engine::Field(v, "m_ratio", m_ratio);
        engine::Field(v, "m_precise", m_precise);
        engine::Field(v, "m_offset", m_offset);
        engine::Field(v, "m_turn", m_turn);
        engine::Field(v, "m_tint", m_tint);
        engine::Field(v, "m_area", m_area);
        engine::Field(v, "m_mode", m_mode);
        engine::Field(v, "m_fallback", m_fallback);
        engine::Field(v, "m_steps", m_steps);
        engine::Field(v, "m_target", m_target);
        engine::Field(v, "m_anyTarget", m_anyTarget);
        engine::Field(v, "m_friend", m_friend);
        engine::Field(v, "m_outside", m_outside);
        engine::Field(v, "m_data", m_data);
    }

    std::string m_label;
    bool m_flag = false;
    int32_t m_count = 0;
    uint64_t m_big = 0;
    float m_ratio = 0.0f;
    double m_precise = 0.0;
    engine::Vector3 m_offset;
    engine::Quaternion m_turn;
    engine::Color m_tint;
    engine::Rect m_area;
    ProbeMode m_mode = ProbeMode::Idle;
    ProbeFallback m_fallback = ProbeFallback::Soft;
    std::vector<ProbeStep> m_steps;
    engine::Handle<ContentTarget> m_target;
    // Accepts a component of any type. A reference that names only an object therefore resolves to
    // the first component on it, which is the Transform.
    engine::Handle<engine::Component> m_anyTarget;
    engine::Handle<engine::GameObject> m_friend;
    // Used for a reference that leads out of a copied object, which must keep its target while
    // m_friend and m_target are moved to the copy.
    engine::Handle<engine::GameObject> m_outside;
    // A plain pointer, not a handle: the library keeps assets for the whole run, and copies of the
    // component share the same asset.
    ProbeData* m_data = nullptr;
};

// Names probe data by identifier, in a scene (a component) and in an asset.
class ProbeNamer final : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override {
        // The template argument says which asset type the name must belong to, and "probe" is the
        // word that appears in the message: unknown probe "Beta": no probe has that identifier.
        engine::IdentifierField<ProbeData>(v, "m_probeName", m_probeName, "probe");
        engine::IdentifierField<ProbeData>(v, "m_probeNames", m_probeNames, "probe");
    }
    std::string m_probeName;
    std::vector<std::string> m_probeNames;
};

// The same identifier field in an asset, so the check is tried on files with no scene object in
// the error text.
class ProbeNamerData final : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override {
        engine::IdentifierField<ProbeData>(v, "m_probeName", m_probeName, "probe");
    }
    std::string m_probeName;
};

VX_REGISTER_COMPONENT(ContentTarget);
VX_REGISTER_COMPONENT(ContentProbe);
VX_REGISTER_COMPONENT(ProbeNamer);
VX_REGISTER_ASSET(ProbeNamerData);

namespace fs = std::filesystem;

fs::path TestData(const char* tree) {
    // Built from a source directory fixed at compile time, so the tests do not depend on the
    // working directory they are started from.
    return fs::path(VELTRANIX_SOURCE_DIR) / "engine" / "content" / "testdata" / tree;
}

// A content folder of its own for one test, removed afterwards.
class TempContent {
public:
    TempContent() {
        static int counter = 0;
        // The process id keeps test processes running at once apart, and the counter keeps several
        // instances within one process apart, as when a test uses the fixture's folder and a
        // second one.
        m_root = fs::path(testing::TempDir()) /
                 ("vx_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids are reused, so a folder left by a run that ended early could otherwise lend
        // its files to this test.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    ~TempContent() { fs::remove_all(m_root); }
    void Write(const std::string& path, const std::string& text) const {
        // Creates the folders on the way, so a test can write "textures/crew/Odd.png" without
        // preparing anything.
        fs::create_directories((m_root / path).parent_path());
        // Opening truncates, so writing the same path again replaces the file. Streaming a
        // std::string writes its full size, zero bytes included, and the temporary stream is
        // closed at the end of the statement, before the library reads the file.
        std::ofstream(m_root / path) << text;
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

// Keeps the messages in logged order and drops the other levels, so comparing with an empty vector
// means "no errors", not "nothing logged".
std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& line : log.GetLines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    return errors;
}

// Takes null and answers null for it or for a path that is not found, so a failed lookup ends in
// the caller's ASSERT_NE. The path may have several steps, as in "Frame/Button".
engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
    engine::Transform* found = object ? object->GetTransform().Find(path) : nullptr;
    return found ? &found->GetGameObject() : nullptr;
}

// Answers the first root with that name, in root order, or null.
engine::GameObject* RootNamed(engine::Scene& scene, const std::string& name) {
    for (size_t i = 0; i < scene.GetRootCount(); ++i)
        if (scene.GetRoot(i)->GetName() == name) return scene.GetRoot(i);
    return nullptr;
}

// Gives a test the shared "library" tree, a runtime that reads from it and a log that starts
// empty. The trees on disk are shared between tests; the loaded assets are not, since the library
// is new for each test.
class ContentLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the first load: the runtime finds scenes through this pointer, and
        // ContentLibrary::Current answers from it.
        runtime.SetContent(&library);
        Calls().clear();
    }

    // Loads a scene the way the game does and steps the frame that builds it.
    engine::Scene* Load(const std::string& name) {
        // The request alone builds nothing; Step does. Failure has to be asked of the operation,
        // because a scene that failed to build can still be found by name.
        auto operation = runtime.LoadSceneAsync(name);
        runtime.Step(1.0 / 30.0);
        return operation->HasFailed() ? nullptr : runtime.GetSceneByName(name);
    }

    engine::ContentLibrary library{TestData("library")};
    engine::Runtime runtime;  // goes before the library it reads
    engine::LogCapture log;
};

// --- Scenes -------------------------------------------------------------------------------------

TEST_F(ContentLibraryTest, SceneBuildsInFileOrderAndReadsEveryFieldKind) {
    ASSERT_TRUE(library.HasScene("Ordered"));
    EXPECT_FALSE(library.HasScene("Nope"));
    EXPECT_FALSE(library.HasScene("../library/scenes/Ordered"));

    engine::Scene* scene = Load("Ordered");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});

    // Awake in file order, depth first; the inactive branch is not awoken, a disabled component is.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "firstChild", "second", "target:42", "disabled"}));

    ASSERT_EQ(scene->GetRootCount(), 3u);
    engine::GameObject* first = scene->GetRoot(0);
    EXPECT_EQ(first->GetName(), "First");
    EXPECT_EQ(first->GetLayer(), 5);
    EXPECT_EQ(first->GetTag(), "Player");
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(first->GetTransform().GetLocalScale(), engine::Vector3(2, 2, 2));
    // The angle goes into a quaternion and back, which costs some precision, hence the tolerance.
    EXPECT_NEAR(first->GetTransform().GetLocalEulerAngles().y, 90.0f, 1e-3f);

    auto* probe = first->GetComponent<ContentProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->m_flag);
    EXPECT_EQ(probe->m_count, -7);
    // The largest 64-bit value, 2^64 - 1. A double has 53 bits of precision and would round it, so
    // this fails if integers are read by way of a floating-point number.
    EXPECT_EQ(probe->m_big, 18446744073709551615ull);
    EXPECT_EQ(probe->m_ratio, 2.0f);
    EXPECT_EQ(probe->m_precise, 0.25);
    EXPECT_EQ(probe->m_offset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(probe->m_turn, engine::Quaternion(0, 0, 90, 0));  // four numbers are the quaternion itself
    EXPECT_EQ(probe->m_tint, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(probe->m_area, engine::Rect(0, 0, 4, 3));
    EXPECT_EQ(probe->m_mode, ProbeMode::Fly);
    EXPECT_EQ(probe->m_fallback, ProbeFallback::Hard);
    ASSERT_EQ(probe->m_steps.size(), 2u);
    EXPECT_EQ(probe->m_steps[1].m_name, "b");
    EXPECT_EQ(probe->m_steps[1].m_weight, 2.5f);

    engine::GameObject* second = scene->GetRoot(1);
    engine::GameObject* child = Child(second, "Child");
    ASSERT_NE(child, nullptr);
    // First comes before Second in the file, so this reference points at an object that is built
    // later. It can resolve only once the whole scene exists.
    EXPECT_EQ(probe->m_target.Get(), child->GetComponent<ContentTarget>());
    EXPECT_EQ(probe->m_anyTarget.Get(), &child->GetTransform());  // without a type: the first that fits
    EXPECT_EQ(probe->m_friend.Get(), second);
    ASSERT_NE(probe->m_data, nullptr);
    // Loading the path by hand gives the same object as the scene's reference, so both go through
    // one cache.
    EXPECT_EQ(probe->m_data, library.Load<ProbeData>("data/Alpha.json"));

    engine::GameObject* sleeper = Child(second, "Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->GetActiveSelf());
    EXPECT_FALSE(sleeper->GetComponent<ContentProbe>()->HasAwoken());
    EXPECT_FALSE(scene->GetRoot(2)->GetComponent<ContentProbe>()->IsEnabled());

    // Activation catches up on the Awake calls that were held back. The last entry is the child's,
    // in keeping with the parent-first order of a normal build.
    sleeper->SetActive(true);
    EXPECT_EQ(Calls().back(), "sleeperChild");
}

// The failure has to show in two places: the operation reports it, which Load turns into null, and
// an error is logged.
TEST_F(ContentLibraryTest, MissingSceneFailsTheLoad) {
    EXPECT_EQ(Load("Nope"), nullptr);
    EXPECT_FALSE(Errors(log).empty());
}

// --- Templates ----------------------------------------------------------------------------------

TEST_F(ContentLibraryTest, TemplateEntryInSceneOverridesAndAddsAndKeepsReferencesRelative) {
    // The scene holds entries that name a template and then change or extend it. The checks below
    // show what the entry overrides (name, position) and what it appends (a component, a child),
    // with the template's own parts first.
    engine::Scene* scene = Load("WithTemplates");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});

    engine::GameObject* copy = RootNamed(*scene, "PanelCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3(5, 0, 0));
    std::vector<ContentProbe*> probes;
    copy->GetComponents(probes);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->m_label, "panel");
    EXPECT_EQ(probes[1]->m_label, "extra");
    ASSERT_EQ(copy->GetChildCount(), 2u);
    EXPECT_EQ(copy->GetChild(0)->GetName(), "Body");
    EXPECT_EQ(copy->GetChild(1)->GetName(), "Extra");

    // The template's own references start at its root; the scene entry's use scene paths.
    ContentTarget* body = copy->GetChild(0)->GetComponent<ContentTarget>();
    // The template refers to its own root, and here that is the object named "PanelCopy": the
    // reference follows the instance, not the template's name.
    EXPECT_EQ(probes[0]->m_friend.Get(), copy);
    EXPECT_EQ(probes[0]->m_target.Get(), body);
    EXPECT_EQ(probes[1]->m_target.Get(), body);

    // The template root's components, then the entry's, then the children in order.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"panel", "extra", "target:9", "extraChild"}));

    engine::GameObject* popup = RootNamed(*scene, "Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetActiveSelf());
}

// Makes two copies of one template, the second placed inside the first, so that a reference
// resolved in the wrong copy would be caught.
TEST_F(ContentLibraryTest, InstantiatedTemplatesAreSeparateCopiesWithTheirOwnReferences) {
    engine::Scene* scene = runtime.CreateScene("Code");
    auto* popup = library.Load<engine::Template>("templates/Popup.json");
    ASSERT_NE(popup, nullptr);
    // A template is an asset like others and is cached, so both copies below come from the same
    // object.
    EXPECT_EQ(popup, library.Load<engine::Template>("templates/Popup.json"));

    engine::GameObject* a = library.Instantiate(*popup, nullptr, scene);
    // With a parent given, the parent decides where the copy goes, so no scene is passed.
    engine::GameObject* b = library.Instantiate(*popup, a, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    EXPECT_EQ(a->GetScene(), scene);
    EXPECT_EQ(b->GetParent(), a);

    // An inactive template gives inactive copies: nothing awoken until activated.
    EXPECT_FALSE(a->GetActiveSelf());
    EXPECT_TRUE(Calls().empty());

    for (engine::GameObject* copy : {a, b}) {
        auto* probe = copy->GetComponent<ContentProbe>();
        // Both copies have a Frame/Button of their own. Comparing the references with the button
        // found below the same copy rules out links from b into a.
        engine::GameObject* button = Child(copy, "Frame/Button");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(probe->m_friend.Get(), button);
        EXPECT_EQ(probe->m_target.Get(), button->GetComponent<ContentTarget>());
    }

    b->SetActive(true);
    // Setting b active changes its own flag, but Awake waits until the whole chain of parents is
    // active.
    EXPECT_TRUE(Calls().empty());  // its parent is still inactive
    a->SetActive(true);
    // Activating a wakes its template content first and then b, which was appended after it; each
    // copy contributes "popup" and "target:3".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"popup", "target:3", "popup", "target:3"}));
}

TEST_F(ContentLibraryTest, ActiveTemplateCopyIsAwokenWhenTheBatchCloses) {
    engine::Scene* scene = runtime.CreateScene("Code");
    auto* panel = library.Load<engine::Template>("templates/Panel.json");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* copy = library.Instantiate(*panel, nullptr, scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Panel");
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3(0, 1, 0));
    // Awake has already run by the time Instantiate returns, with labels and identifiers in place,
    // so a caller may use the copy at once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"panel", "target:9"}));
}

// Building Loop meets the child Again, which names the template that is still being built.
// Following it would recurse without end, so the entry is reported and left as an empty object.
TEST_F(ContentLibraryTest, TemplateThatInstantiatesItselfIsReportedNotFollowed) {
    TempContent content;
    content.Write("templates/Loop.json",
                  R"({ "root": { "name": "Loop",
                         "children": [ { "template": "templates/Loop.json", "name": "Again" } ] } })");
    engine::ContentLibrary own(content.Root());
    auto* loop = own.Load<engine::Template>("templates/Loop.json");
    ASSERT_NE(loop, nullptr);
    engine::GameObject* copy = own.Instantiate(*loop, nullptr, runtime.CreateScene("Code"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Errors(log),
              std::vector<std::string>{
                  "templates/Loop.json: Loop/Again template: template loop through \"templates/Loop.json\""});
    // The cut is made at the repeated entry: Again itself exists and has no children, while the
    // rest of the template is kept.
    ASSERT_EQ(copy->GetChildCount(), 1u);
    EXPECT_EQ(copy->GetChild(0)->GetChildCount(), 0u);
}

// --- Copies of live objects ---------------------------------------------------------------------

TEST_F(ContentLibraryTest, CopyOfLiveObjectRemapsInternalReferencesAndKeepsOuterOnes) {
    // Builds a small tree by hand, with references downwards, references outwards and an asset,
    // then copies it. Changing the original before the copy gives each checked field a value other
    // than its default, so a field that was not copied is noticed.
    engine::Scene* scene = runtime.CreateScene("Code");
    engine::GameObject* outside = runtime.CreateGameObject("Outside", scene);
    engine::GameObject* root = runtime.CreateGameObject("Root", scene);
    root->GetTransform().SetLocalPosition(engine::Vector3(4, 5, 6));
    root->SetLayer(3);
    engine::GameObject* child = runtime.CreateGameObject("Child", nullptr, root);
    engine::GameObject* asleep = runtime.CreateGameObject("Asleep", nullptr, root);
    asleep->SetActive(false);
    auto* target = child->AddComponent<ContentTarget>();
    target->m_id = 5;
    auto* probe = root->AddComponent<ContentProbe>();
    probe->m_label = "original";
    probe->m_count = 12;
    probe->m_mode = ProbeMode::Run;
    probe->m_turn = engine::Quaternion::Euler(10, 20, 30);
    probe->m_steps = {{"x", 0.1f}, {"y", 0.2f}};
    probe->m_target = target;
    probe->m_friend = child;
    probe->m_outside = outside;
    probe->m_data = library.Load<ProbeData>("data/Gamma.json");
    probe->SetEnabled(false);
    // Drops what the originals logged while being set up, so the list at the end holds the copies'
    // calls alone.
    Calls().clear();

    engine::GameObject* copy = library.Instantiate(*root, nullptr, scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->GetName(), "Root");
    EXPECT_EQ(copy->GetLayer(), 3);
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3(4, 5, 6));

    auto* copied = copy->GetComponent<ContentProbe>();
    ASSERT_NE(copied, nullptr);
    // Without this, the later comparisons would pass trivially by reading the original.
    ASSERT_NE(copied, probe);
    EXPECT_EQ(copied->m_label, "original");
    EXPECT_EQ(copied->m_count, 12);
    EXPECT_EQ(copied->m_mode, ProbeMode::Run);
    EXPECT_EQ(copied->m_turn, probe->m_turn);
    ASSERT_EQ(copied->m_steps.size(), 2u);
    // An exact comparison: 0.1 has no exact binary form, so a detour through rounded text would
    // show here.
    EXPECT_EQ(copied->m_steps[0].m_weight, 0.1f);
    EXPECT_FALSE(copied->IsEnabled());

    engine::GameObject* copiedChild = Child(copy, "Child");
    ASSERT_NE(copiedChild, nullptr);
    ASSERT_NE(copiedChild, child);
    EXPECT_EQ(copiedChild->GetComponent<ContentTarget>()->m_id, 5);
    EXPECT_EQ(copied->m_target.Get(), copiedChild->GetComponent<ContentTarget>());
    EXPECT_EQ(copied->m_friend.Get(), copiedChild);
    EXPECT_EQ(copied->m_outside.Get(), outside);
    // Assets are shared, not duplicated: the copy points at the same Gamma as the original.
    EXPECT_EQ(copied->m_data, probe->m_data);
    EXPECT_FALSE(Child(copy, "Asleep")->GetActiveSelf());

    // The original is untouched.
    EXPECT_EQ(probe->m_target.Get(), target);
    EXPECT_EQ(probe->m_friend.Get(), child);
    // Awake of the copies, in creation order (a disabled component is still awoken).
    EXPECT_EQ(Calls(), (std::vector<std::string>{"original", "target:5"}));
}

// --- Assets -------------------------------------------------------------------------------------

TEST_F(ContentLibraryTest, AssetsLoadOnceAndReferToEachOther) {
    // Loading Alpha also loads Beta through m_next. The checks then ask for both again, and the
    // counts must still be 1.
    auto* alpha = library.Load<ProbeData>("data/Alpha.json");
    ASSERT_NE(alpha, nullptr);
    // The path is normalised before the lookup, so another spelling finds the loaded asset instead
    // of making a second one.
    EXPECT_EQ(alpha, library.Load<ProbeData>("data/./Alpha.json"));
    EXPECT_EQ(alpha->m_loadedCalls, 1);
    // The name defaults to the file name without its extension; a file may override it, as
    // Beta.json does with "BetaName".
    EXPECT_EQ(alpha->GetName(), "Alpha");
    EXPECT_EQ(alpha->GetContentPath(), "data/Alpha.json");
    EXPECT_EQ(alpha->m_value, 1);

    // The field is declared as ProbeData, and the "type" in the file decides what is created, so
    // the cast succeeds.
    auto* beta = dynamic_cast<DerivedProbeData*>(alpha->m_next);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->GetName(), "BetaName");
    EXPECT_EQ(beta->m_extra, "derived");
    EXPECT_EQ(beta->m_loadedCalls, 1);
    EXPECT_EQ(library.Load<ProbeData>("data/sub/Beta.json"), beta);  // a derived type matches

    auto* notes = library.Load<engine::TextAsset>("data/Notes.txt");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->GetText(), "Some notes.\nSecond line.\n");
    EXPECT_EQ(notes->GetName(), "Notes");
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

// Three separate reasons for null: the file is of another type, the file is not there, and the
// path leads out of the content root. The errors are compared in the order of the calls.
TEST_F(ContentLibraryTest, AssetLoadFailuresAreLoggedAndAnswerNull) {
    EXPECT_EQ(library.Load<DerivedProbeData>("data/Alpha.json"), nullptr);
    EXPECT_EQ(library.Load<ProbeData>("data/Missing.json"), nullptr);
    EXPECT_EQ(library.Load<ProbeData>("../outside.json"), nullptr);
    EXPECT_EQ(Errors(log), (std::vector<std::string>{
                               "\"data/Alpha.json\" is a ProbeData, not a DerivedProbeData",
                               "missing asset \"data/Missing.json\"",
                               "\"../outside.json\" is not an asset path",
                           }));
}

TEST(ContentTextureTest, PicturesUnderTexturesLoadAsTexturesWithTheirPixels) {
    TempContent content;
    // Three by two pixels of four bytes, 24 in all. The alphas include 128, 4 and 0, and the last
    // pixel keeps colour 9, 9, 9 under alpha 0, so a loader that multiplied colour by alpha would
    // fail.
    const std::vector<uint8_t> pixels{255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 255,
                                      1,   2, 3, 4,   5, 6, 7,   8,   9,  9,  9,  0};
    ASSERT_TRUE(engine::PngWriter::Write(content.Root() / "textures/crew/Odd.png", 3, 2, pixels));
    // The same valid picture outside "textures/", so its refusal further down comes from the
    // folder and not from the file's contents.
    ASSERT_TRUE(engine::PngWriter::Write(content.Root() / "sprites/Sheet.png", 3, 2, pixels));
    content.Write("textures/Broken.png", "not a picture");
    engine::LogCapture log;
    engine::ContentLibrary library(content.Root());

    auto* texture = library.Load<engine::Texture>("textures/crew/Odd.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "Odd");
    EXPECT_EQ(texture->GetWidth(), 3);
    EXPECT_EQ(texture->GetHeight(), 2);
    EXPECT_EQ(texture->GetPixels(), pixels);
    EXPECT_EQ(library.Load<engine::Texture>("textures/crew/Odd.png"), texture);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});

    EXPECT_EQ(library.Load<engine::Texture>("textures/Broken.png"), nullptr);
    EXPECT_EQ(library.Load<engine::Texture>("sprites/Sheet.png"), nullptr) << "a sprite sheet is not an asset";
    const std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("textures/Broken.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("not a readable PNG"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "\"sprites/Sheet.png\" is not an asset path");
}

TEST(ContentFileTest, WholeFilesAreReadByteForByte) {
    TempContent content;
    // The length is given because the literal contains a zero byte: without it the string would
    // end after the first 13 of its 22 characters.
    std::string awkward("line\r\nwith a \0 inside\n", 22);
    // Since 7 and 256 share no factor, the low byte runs through all 256 values and repeats; i =
    // 37 gives 259, stored as 3. The file therefore holds bytes that are not valid text.
    for (int i = 0; i < 5000; ++i) awkward += static_cast<char>(i * 7);
    content.Write("data/Awkward.bin", awkward);
    content.Write("data/Empty.txt", "");
    std::string text;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::ContentFile::ReadText(content.Root() / "data/Awkward.bin", text));
    EXPECT_EQ(text, awkward);
    ASSERT_TRUE(engine::ContentFile::ReadBytes(content.Root() / "data/Awkward.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), awkward);
    // The string still holds the previous file here, so an empty result shows that reading
    // replaces the old contents, also when there is nothing to read.
    ASSERT_TRUE(engine::ContentFile::ReadText(content.Root() / "data/Empty.txt", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(engine::ContentFile::ReadBytes(content.Root() / "data/Missing.bin", bytes));
}

// A picture with varied pixels, encoded, and the offsets of its image data chunk.
struct EncodedPicture {
    std::vector<uint8_t> pixels;
    std::string file;
    size_t imageDataAt = 0;  // the IDAT chunk's length field
    size_t imageDataLength = 0;
};

// Encodes a picture and finds its image data chunk, so that tests can damage it at a known place.
// If encoding fails, the file string stays empty, which callers must check before using the
// offsets.
EncodedPicture MakePicture(int32_t width, int32_t height) {
    EncodedPicture picture;
    // Mixes pixel index, channel and row so that neighbours differ and swapped channels or shifted
    // rows are noticed. With width 37, pixel 37 (second row) has red 37 * 37 + 13 = 1382, stored
    // as 102.
    for (int32_t i = 0; i < width * height; ++i)
        for (int32_t channel = 0; channel < 4; ++channel)
            picture.pixels.push_back(static_cast<uint8_t>((i * 37 + channel * 91 + (i / width) * 13) % 256));
    std::optional<std::vector<uint8_t>> bytes = engine::PngWriter::Encode(width, height, picture.pixels);
    if (!bytes) return picture;
    picture.file.assign(bytes->begin(), bytes->end());
    const size_t type = picture.file.find("IDAT");
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum. The
    // search finds the type, so the chunk begins four bytes earlier and its data four bytes later.
    picture.imageDataAt = type - 4;
    const auto* b = reinterpret_cast<const uint8_t*>(picture.file.data()) + picture.imageDataAt;
    // PNG stores lengths with the highest byte first: bytes 0, 0, 1, 44 mean 256 + 44 = 300. The
    // bytes are read as unsigned, since a negative char would spoil the sum.
    picture.imageDataLength = (size_t{b[0]} << 24) | (size_t{b[1]} << 16) | (size_t{b[2]} << 8) | size_t{b[3]};
    return picture;
}

// The CRC-32 that PNG puts after each chunk, one bit at a time: it starts with all bits set and is
// inverted at the end. It is computed here so that a test can alter image data and still give the
// chunk a matching checksum.
uint32_t PngCrc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// Loading gives the size at once and leaves the decoding for the first use. The test compares that
// late result with a direct decode and with the source pixels, then overwrites it.
TEST(ContentTextureTest, DeferredPixelsMatchAnEagerDecodeAndGiveWayToNewPixels) {
    TempContent content;
    const EncodedPicture picture = MakePicture(37, 23);
    ASSERT_FALSE(picture.file.empty());
    content.Write("textures/Varied.png", picture.file);
    engine::LogCapture log;
    engine::ContentLibrary library(content.Root());

    auto* texture = library.Load<engine::Texture>("textures/Varied.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 37);
    EXPECT_EQ(texture->GetHeight(), 23);
    // Taken before the pixels are first asked for, to be compared after decoding (equal) and after
    // SetPixels (greater).
    const uint64_t revision = texture->GetPixelsRevision();
    EXPECT_GT(revision, 0u) << "a device copy must see the texture as having pixels";
    std::optional<engine::PngImage> eager = engine::PngImage::Load(content.Root() / "textures/Varied.png");
    ASSERT_TRUE(eager.has_value());
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(texture->GetPixels(), eager->GetPixels());
    EXPECT_EQ(texture->GetPixels(), picture.pixels);
    EXPECT_EQ(texture->GetPixelsRevision(), revision) << "decoding on first use is not a change of pixels";

    // Pixels set later (a livery painted over its picture) replace the deferred ones for good.
    const std::vector<uint8_t> painted(2 * 1 * 4, 200);
    ASSERT_TRUE(texture->SetPixels(2, 1, painted));
    EXPECT_EQ(texture->GetPixels(), painted);
    EXPECT_EQ(texture->GetWidth(), 2);
    EXPECT_GT(texture->GetPixelsRevision(), revision);
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

// Takes one good picture and damages it in several ways, each of which Load must refuse at once
// rather than on first use of the pixels.
TEST(ContentTextureTest, DamagedPicturesAreRefusedWhenLoadedAsBefore) {
    const EncodedPicture picture = MakePicture(16, 8);
    ASSERT_FALSE(picture.file.empty());
    // That chunk has no data, so it is 4 + 4 + 0 + 4 = 12 bytes, and cutting there leaves the
    // image data complete but the file without its end mark.
    const size_t end = picture.file.size() - 12;  // the IEND chunk
    std::string flipped = picture.file;
    // Skips the length and type (8 bytes) and flips one bit halfway through the data. The stored
    // checksum stays as it was and no longer matches.
    flipped[picture.imageDataAt + 8 + picture.imageDataLength / 2] ^= 0x40;
    std::string noImageData = picture.file;
    // Removes the whole chunk, its data plus the 12 bytes around it, so the chunks that remain are
    // still well formed.
    noImageData.erase(picture.imageDataAt, 12 + picture.imageDataLength);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"NotAPicture", "not a picture"},
        {"EmptyFile", ""},
        {"CutInTheImageData", picture.file.substr(0, picture.imageDataAt + 8 + picture.imageDataLength / 2)},
        {"CutBeforeItsEnd", picture.file.substr(0, end)},
        {"AByteFlippedInTheImageData", flipped},
        {"NoImageData", noImageData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folder, log and library are new for each case, so errors[0] belongs to the case named in
        // the trace.
        TempContent content;
        const std::string path = std::string("textures/") + c.name + ".png";
        content.Write(path, c.bytes);
        engine::LogCapture log;
        engine::ContentLibrary library(content.Root());
        EXPECT_EQ(library.Load<engine::Texture>(path), nullptr);
        const std::vector<std::string> errors = Errors(log);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_TRUE(errors[0].find("not a readable PNG") != std::string::npos ||
                    errors[0].find("is empty") != std::string::npos)
            << errors[0];
    }
}

// Compressed data that is whole by every checksum yet does not inflate: only the decoder can
// tell. Play finds out on first use (an error, no pixels); the content check decodes every
// picture and so still refuses the file.
TEST(ContentTextureTest, APictureOnlyTheDecoderRefusesFailsOnFirstUseAndInTheContentCheck) {
    const EncodedPicture picture = MakePicture(16, 8);
    ASSERT_FALSE(picture.file.empty());
    std::string bytes = picture.file;
    const size_t data = picture.imageDataAt + 8;
    // Overwrites the data but not its length. The low four bits of the first zlib byte name the
    // method and must be 8; 0xFF gives 15, so inflating fails at the start.
    for (size_t i = 0; i < picture.imageDataLength; ++i) bytes[data + i] = static_cast<char>(0xFF);
    // The checksum covers the type and the data but not the length field, so it starts 4 bytes
    // into the chunk and runs for 4 bytes more than the data.
    const uint32_t crc = PngCrc(bytes.substr(picture.imageDataAt + 4, 4 + picture.imageDataLength));
    // Stored highest byte first, straight after the data: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) bytes[data + picture.imageDataLength + i] = static_cast<char>(crc >> (24 - 8 * i));
    TempContent content;
    content.Write("textures/Garbled.png", bytes);

    {
        engine::LogCapture log;
        engine::ContentLibrary library(content.Root());
        auto* texture = library.Load<engine::Texture>("textures/Garbled.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetWidth(), 16);
        // Size and checksums are in order, so nothing is logged yet. This has to be read before
        // the pixels are asked for.
        EXPECT_EQ(Errors(log), std::vector<std::string>{});
        EXPECT_FALSE(texture->HasPixels());
        EXPECT_TRUE(texture->GetPixels().empty());
        // Both calls above needed the pixels, so a single error means that the failed decode is
        // remembered and not tried again.
        const std::vector<std::string> errors = Errors(log);
        ASSERT_EQ(errors.size(), 1u) << "the failure is logged once";
        EXPECT_NE(errors[0].find("textures/Garbled.png: is not a readable PNG"), std::string::npos) << errors[0];
    }
    // A new library, so the check starts from the file and not from the texture that already
    // failed above.
    engine::ContentLibrary library(content.Root());
    const std::vector<std::string> problems = library.CheckAll();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("textures/Garbled.png"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("not a readable PNG"), std::string::npos) << problems[0];
}

// LoopA names LoopB, which names LoopA while it is still loading. The inner reference is reported
// and left null, so both assets load and the chain ends after LoopB.
TEST_F(ContentLibraryTest, AssetReferenceLoopIsReportedInsteadOfFollowed) {
    auto* a = library.Load<ProbeData>("cycle/LoopA.json");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->m_next, nullptr);
    EXPECT_EQ(a->m_next->m_value, 11);
    EXPECT_EQ(a->m_next->m_next, nullptr);
    EXPECT_EQ(Errors(log),
              std::vector<std::string>{"cycle/LoopB.json: m_next: asset reference loop through \"cycle/LoopA.json\""});
}

// Searches subfolders too and matches derived types, so Beta appears under both types. The order
// is that of the whole path, in which "Gamma" comes before "sub" because capitals sort first.
TEST_F(ContentLibraryTest, LoadAllAssetsFindsMatchingTypesBelowAFolderInPathOrder) {
    auto paths = [](const std::vector<engine::Asset*>& assets) {
        std::vector<std::string> out;
        for (engine::Asset* a : assets) out.push_back(a->GetContentPath());
        return out;
    };
    EXPECT_EQ(paths(library.LoadAllAssets("data", typeid(ProbeData))),
              (std::vector<std::string>{"data/Alpha.json", "data/Gamma.json", "data/sub/Beta.json"}));
    EXPECT_EQ(paths(library.LoadAllAssets("data", typeid(DerivedProbeData))),
              (std::vector<std::string>{"data/sub/Beta.json"}));
    // A trailing slash on the folder changes nothing, and the paths in the answer do not double
    // it.
    EXPECT_EQ(paths(library.LoadAllAssets("data/", typeid(engine::TextAsset))),
              (std::vector<std::string>{"data/Notes.txt"}));
    EXPECT_EQ(paths(library.LoadAllAssets("templates", typeid(engine::Asset))),
              (std::vector<std::string>{"templates/Panel.json", "templates/Popup.json"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(library.LoadAllAssets("nowhere", typeid(engine::Asset)).empty());
    // The same objects as single loads.
    EXPECT_EQ(library.LoadAllAssets("data", typeid(ProbeData)).front(), library.Load<ProbeData>("data/Alpha.json"));
}

TEST_F(ContentLibraryTest, ResourcesAreFoundByNameWithAnyExtension) {
    // The caller gives no extension; the file found decides it, as the content path below shows. A
    // name without a file is answered with null and an error that names "resources/" and the name.
    auto* info = dynamic_cast<engine::TextAsset*>(library.LoadResource("BuildInfo", typeid(engine::TextAsset)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetText(), "7\nbuild-7\nDEVELOPMENT_ONLY\n");
    EXPECT_EQ(info->GetContentPath(), "resources/BuildInfo.txt");
    EXPECT_EQ(library.LoadResource("NoSuchResource", typeid(engine::TextAsset)), nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"resources/NoSuchResource: no such resource"});
}

// The answer is looked up through the current runtime at each call, so detaching the content makes
// it null although the library still exists.
TEST_F(ContentLibraryTest, CurrentIsTheLibraryOfTheCurrentRuntime) {
    EXPECT_EQ(engine::ContentLibrary::Current(), &library);
    runtime.SetContent(nullptr);
    EXPECT_EQ(engine::ContentLibrary::Current(), nullptr);
}

// --- Broken content -----------------------------------------------------------------------------

struct BrokenCase {
    const char* what;
    const char* fields;    // the fields of the probe on object "A" (a ContentTarget sits beside it)
    const char* expected;  // the one error line
};

// A printf format with one %s for the fields. A percent sign added to this text would have to be
// doubled; in the inserted fields it needs nothing.
const char* const kSceneAround = R"({ "objects": [ { "name": "A", "components": [
    { "type": "ContentTarget" }, { "type": "ContentProbe", "fields": %s } ] } ] })";

// Each row breaks one thing and expects exactly one error, in the form file, object, component in
// brackets, field, problem. Array elements count from zero, so the second step is m_steps[1].
// Limits are tested one step outside: 2147483648 is one above the largest int32, and 3 follows the
// last ProbeMode, which is 2.
const BrokenCase kBrokenFields[] = {
    {"unknown field", R"({ "m_labl": "x" })", "scenes/Case.json: A [ContentProbe] m_labl: unknown field"},
    {"unknown field in a record", R"({ "m_steps": [ {}, { "m_wieght": 1 } ] })",
     "scenes/Case.json: A [ContentProbe] m_steps[1].m_wieght: unknown field"},
    {"string for an int", R"({ "m_count": "3" })", "scenes/Case.json: A [ContentProbe] m_count: expected an integer"},
    {"float for an int", R"({ "m_count": 1.5 })", "scenes/Case.json: A [ContentProbe] m_count: expected an integer"},
    {"int32 too large", R"({ "m_count": 2147483648 })",
     "scenes/Case.json: A [ContentProbe] m_count: 2147483648 is out of range (-2147483648..2147483647)"},
    {"negative uint64", R"({ "m_big": -1 })",
     "scenes/Case.json: A [ContentProbe] m_big: -1 is out of range (0..18446744073709551615)"},
    {"string for a float", R"({ "m_ratio": "fast" })", "scenes/Case.json: A [ContentProbe] m_ratio: expected a number"},
    {"number for a bool", R"({ "m_flag": 1 })", "scenes/Case.json: A [ContentProbe] m_flag: expected true or false"},
    {"short vector", R"({ "m_offset": [1, 2] })", "scenes/Case.json: A [ContentProbe] m_offset: expected [x, y, z]"},
    {"string in a vector", R"({ "m_offset": [1, 2, "3"] })",
     "scenes/Case.json: A [ContentProbe] m_offset: expected [x, y, z]"},
    {"two-number colour", R"({ "m_tint": [1, 1] })",
     "scenes/Case.json: A [ContentProbe] m_tint: expected [r, g, b] or [r, g, b, a]"},
    {"wrong kind in a record of an array", R"({ "m_steps": [ { "m_name": 5 } ] })",
     "scenes/Case.json: A [ContentProbe] m_steps[0].m_name: expected a string"},
    {"object for an array", R"({ "m_steps": { "m_name": "x" } })",
     "scenes/Case.json: A [ContentProbe] m_steps: expected an array"},
    {"unknown enum name", R"({ "m_mode": "Swim" })",
     "scenes/Case.json: A [ContentProbe] m_mode: unknown enum name \"Swim\" (one of: Idle, Run, Fly)"},
    {"enum integer out of range", R"({ "m_mode": 3 })",
     "scenes/Case.json: A [ContentProbe] m_mode: enum value 3 is out of range (0..2)"},
    {"name for an enum without names", R"({ "m_fallback": "Hard" })",
     "scenes/Case.json: A [ContentProbe] m_fallback: expected an integer (this enum has no names)"},
    {"dangling reference", R"({ "m_friend": { "object": "A/Nowhere" } })",
     "scenes/Case.json: A [ContentProbe] m_friend: no object \"A/Nowhere\""},
    {"reference to the wrong component", R"({ "m_target": { "object": "A", "component": "ContentProbe" } })",
     "scenes/Case.json: A [ContentProbe] m_target: \"A\" [ContentProbe] is not a ContentTarget"},
    {"reference to a missing component", R"({ "m_target": { "object": "A", "component": "Camera" } })",
     "scenes/Case.json: A [ContentProbe] m_target: no component Camera on \"A\""},
    {"reference with a path string", R"({ "m_friend": "A" })",
     "scenes/Case.json: A [ContentProbe] m_friend: expected a reference { \"object\": \"path\" } or "
     "{ \"object\": ..., \"component\": ... }, or null"},
    {"missing asset", R"({ "m_data": "data/Nope.json" })",
     "scenes/Case.json: A [ContentProbe] m_data: missing asset \"data/Nope.json\""},
    {"asset of the wrong type", R"({ "m_data": "data/Words.txt" })",
     "scenes/Case.json: A [ContentProbe] m_data: \"data/Words.txt\" is a TextAsset, not a ProbeData"},
    {"number for an asset", R"({ "m_data": 4 })",
     "scenes/Case.json: A [ContentProbe] m_data: expected an asset path or null"},
};

struct BrokenFile {
    const char* what;
    const char* scene;
    const char* expected;
};

// Whole scene files, for mistakes outside a component's fields. A component is named by its index
// until its type is known, as in components[0], and an object without a name appears as
// "GameObject".
const BrokenFile kBrokenFiles[] = {
    {"unknown component type", R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchType" } ] } ] })",
     "scenes/Case.json: A components[0]: unknown component type \"NoSuchType\""},
    {"Transform as a component", R"({ "objects": [ { "name": "A", "components": [ { "type": "Transform" } ] } ] })",
     "scenes/Case.json: A components[0]: the Transform is not a component entry: give the object's position, "
     "rotation and scale"},
    {"unknown object key", R"({ "objects": [ { "name": "A", "positon": [0, 0, 0] } ] })",
     "scenes/Case.json: A positon: unknown field"},
    {"unknown component key",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "ContentTarget", "feilds": {} } ] } ] })",
     "scenes/Case.json: A components[0].feilds: unknown key"},
    {"wrong kind for active", R"({ "objects": [ { "name": "A", "active": "no" } ] })",
     "scenes/Case.json: A active: expected true or false"},
    {"layer out of range", R"({ "objects": [ { "name": "A", "layer": 32 } ] })",
     "scenes/Case.json: A layer: 32 is out of range (0..31)"},
    {"missing name", R"({ "objects": [ { "children": [] } ] })", "scenes/Case.json: GameObject name: missing"},
    {"missing template", R"({ "objects": [ { "template": "templates/Nope.json", "name": "P" } ] })",
     "scenes/Case.json: P template: missing asset \"templates/Nope.json\""},
    {"unknown top-level key", R"({ "objects": [], "object": [] })", "scenes/Case.json: object: unknown key"},
};

// Keeps one folder and one log for a test that may call Build many times. Each call overwrites the
// scene file, whereas errors pile up, so a loop over cases has to clear the log itself.
class ContentBrokenInputTest : public testing::Test {
protected:
    // Builds scenes/Case.json in a fresh runtime; answers whether the build reported success.
    bool Build(const std::string& scene) {
        content.Write("scenes/Case.json", scene);
        // The text asset that the wrong-type case points at; it must exist, or that case would
        // report a missing asset instead.
        content.Write("data/Words.txt", "words");
        // Declared before the runtime, so that it is destroyed after it: the runtime holds a
        // pointer to this library.
        engine::ContentLibrary library(content.Root());
        engine::Runtime runtime;
        runtime.SetContent(&library);
        auto operation = runtime.LoadSceneAsync("Case");
        runtime.Step(1.0 / 30.0);
        // Counted even when the load failed, as the scene remains with whatever could be built.
        // The count is stored because the runtime is gone once this returns.
        built = runtime.GetSceneByName("Case")->GetRootCount();
        return !operation->HasFailed();
    }

    TempContent content;
    engine::LogCapture log;
    size_t built = 0;
};

TEST_F(ContentBrokenInputTest, EachBrokenFieldGivesOneErrorNamingFileAndField) {
    for (const BrokenCase& c : kBrokenFields) {
        SCOPED_TRACE(c.what);
        log.Clear();
        char scene[1024];
        // The result is cut off at the size of the buffer, and a case too long for it would then
        // fail as malformed JSON.
        std::snprintf(scene, sizeof scene, kSceneAround, c.fields);
        EXPECT_FALSE(Build(scene));
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.expected});
        EXPECT_EQ(built, 1u);  // the rest still loads
    }
}

// The number of roots is not compared here, because the last row has an empty object list while
// the others hold one object.
TEST_F(ContentBrokenInputTest, EachBrokenObjectGivesOneErrorNamingFileAndKey) {
    for (const BrokenFile& c : kBrokenFiles) {
        SCOPED_TRACE(c.what);
        log.Clear();
        EXPECT_FALSE(Build(c.scene));
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.expected});
    }
}

TEST_F(ContentBrokenInputTest, BrokenFieldKeepsItsValueAndTheOtherFieldsLoad) {
    content.Write("scenes/Case.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "ContentProbe",
        "fields": { "m_label": "kept", "m_count": "many", "m_ratio": 1.5 } } ] } ] })");
    engine::ContentLibrary library(content.Root());
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Case");
    // Calls BuildScene directly instead of loading through the runtime, so the test opens and
    // closes the creation batch itself.
    runtime.BeginCreationBatch();
    // The answer is false as soon as something was wrong, even though the object and its other
    // fields are in place.
    EXPECT_FALSE(library.BuildScene("Case", *scene));
    runtime.EndCreationBatch();
    auto* probe = scene->GetRoot(0)->GetComponent<ContentProbe>();
    EXPECT_EQ(probe->m_label, "kept");
    // Still the default from the class, since the string could not be read as an integer.
    EXPECT_EQ(probe->m_count, 0);
    EXPECT_EQ(probe->m_ratio, 1.5f);
    EXPECT_EQ(Errors(log).size(), 1u);
}

TEST_F(ContentBrokenInputTest, MalformedJsonIsOneClearErrorAndBuildsNothing) {
    // The comma promises another object, but a bracket follows; that bracket is the 33rd
    // character, which is the column in the message.
    EXPECT_FALSE(Build(R"({ "objects": [ { "name": "A" }, ] })"));
    EXPECT_EQ(built, 0u);
    std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 finds a match only at the start, so this tests the
    // beginning and leaves the rest of the parser's wording open.
    EXPECT_EQ(errors[0].rfind("scenes/Case.json: malformed JSON: parse error at line 1, column 33: ", 0), 0u)
        << errors[0];
}

// Scene objects nested far deeper than any scene needs: the build stops at the limit with one
// error instead of recursing until the stack runs out.
TEST_F(ContentBrokenInputTest, ObjectsNestedThousandsDeepAreCutOffAndReported) {
    constexpr int kDepth = 100000;
    std::string scene = R"({ "objects": [ )";
    // Each level opens an object and a list, and the second loop closes both, so the text is valid
    // JSON and the depth is its one problem.
    for (int i = 0; i < kDepth; ++i) scene += R"({ "name": "n", "children": [ )";
    scene += R"({ "name": "leaf" })";
    for (int i = 0; i < kDepth; ++i) scene += " ] }";
    scene += " ] }";
    EXPECT_FALSE(Build(scene));
    // The outermost object remains: the part above the limit is kept, and what lies below is
    // dropped.
    EXPECT_EQ(built, 1u);
    std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("children: objects nested more than 128 deep"), std::string::npos) << errors[0];

    // The same nesting in a template, as the content check reads it.
    std::string deep;
    for (int i = 0; i < kDepth; ++i) deep += R"({ "name": "n", "children": [ )";
    deep += R"({ "name": "leaf" })";
    for (int i = 0; i < kDepth; ++i) deep += " ] }";
    TempContent templates;
    templates.Write("templates/Deep.json", R"({ "root": )" + deep + " }");
    // The library is a temporary, gone after this statement; the list of problems is returned by
    // value and outlives it.
    const std::vector<std::string> problems = engine::ContentLibrary(templates.Root()).CheckAll();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("objects nested more than 128 deep"), std::string::npos) << problems[0];
}

// --- The content check --------------------------------------------------------------------------

// Files that once aborted the game when read: each is one reported problem.
TEST(ContentCheckTest, FilesThatOnceCrashedTheLoaderAreReported) {
    engine::LogCapture log;
    engine::ContentLibrary library(TestData("crashers"));
    std::vector<std::string> problems = library.CheckAll();
    ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind("data/HugeNumber.json: malformed JSON: ", 0), 0u) << problems[0];
    // 1e400 lies beyond the largest double, about 1.8e308, so the parser rejects the number
    // itself.
    EXPECT_NE(problems[0].find("1e400"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("sprite \"dir\": image \"sprites/folder.png\" is not a regular file"), std::string::npos)
        << problems[1];
}

// The complete answer for the "check" tree, in the order CheckAll gives it, which is also path
// order. A file added to that tree with a fault needs its line here at the right place.
const std::vector<std::string> kPlantedProblems = {
    "data/Complains.json: value must not be negative",
    "data/Malformed.json: malformed JSON: parse error at line 1, column 50: syntax error while parsing object key - "
    "unexpected '}'; expected string literal",
    "data/Unknown.json: type: unknown asset type \"NoSuchAsset\"",
    "scenes/Typo.json: Thing [ContentProbe] m_lable: unknown field",
    "templates/Dangling.json: Dangling [ContentProbe] m_friend: no object \"Missing\" below the template root",
};

TEST(ContentCheckTest, ReportsThePlantedProblemsAndNothingElseWithoutRunningGameCode) {
    Calls().clear();
    engine::LogCapture log;
    // The test is about a check with no runtime to restore, so one left over from elsewhere would
    // make the last expectation meaningless.
    ASSERT_EQ(engine::Runtime::TryCurrent(), nullptr);
    engine::ContentLibrary library(TestData("check"));
    EXPECT_EQ(library.CheckAll(), kPlantedProblems);
    EXPECT_TRUE(Calls().empty());  // no Awake, no OnDestroy
    EXPECT_EQ(engine::Runtime::TryCurrent(), nullptr);
}

// Here a runtime is already current. The check makes its scratch runtime beside it, then has to
// put this one back and leave its scenes as they were.
TEST(ContentCheckTest, LeavesARunningRuntimeCurrentAndItsScenesAlone) {
    Calls().clear();
    engine::LogCapture log;
    engine::ContentLibrary library(TestData("check"));
    engine::Runtime runtime;
    runtime.SetContent(&library);
    engine::Scene* scene = runtime.CreateScene("Live");

    EXPECT_EQ(library.CheckAll(), kPlantedProblems);
    EXPECT_EQ(engine::Runtime::TryCurrent(), &runtime);
    EXPECT_EQ(runtime.GetLoadedScenes().size(), 2u);  // "Live" and the survivors' scene
    EXPECT_EQ(scene->GetRootCount(), 0u);
    EXPECT_TRUE(Calls().empty());

    // The check's own cache does not hide problems from a second check.
    EXPECT_EQ(library.CheckAll(), kPlantedProblems);
}

// A name no item of the field's catalogue has is reported with its file and field, wherever the
// field is; names that exist, empty names and other catalogues' items do not count.
TEST(ContentCheckTest, ReportsIdentifiersThatNoCatalogueItemHas) {
    // The valid names are Alpha, from a file name, and Omega, from the "name" in Named.json. Omega
    // also shows that a derived type counts as a probe.
    TempContent content;
    content.Write("data/Alpha.json", R"({ "type": "ProbeData", "fields": { "m_value": 1 } })");
    content.Write("data/Named.json", R"({ "type": "DerivedProbeData", "name": "Omega" })");
    // A text asset called Words: it exists, but is no probe, so using its name must be reported.
    content.Write("data/Words.txt", "Gamma");
    content.Write("data/Uses.json", R"({ "type": "ProbeNamerData", "fields": { "m_probeName": "Delta" } })");
    content.Write("data/UsesGood.json", R"({ "type": "ProbeNamerData", "fields": { "m_probeName": "Omega" } })");
    // The list mixes two good names, an empty one and a bad one. Positions count the empty entry
    // too, so "Words" is reported as m_probeNames[2].
    content.Write("scenes/Case.json", R"({ "objects": [ { "name": "Thing", "components": [ { "type": "ProbeNamer",
        "fields": { "m_probeName": "Beta", "m_probeNames": ["Alpha", "", "Words", "Omega"] } } ] } ] })");
    engine::LogCapture log;
    engine::ContentLibrary library(content.Root());
    EXPECT_EQ(
        library.CheckAll(),
        (std::vector<std::string>{
            "data/Uses.json: m_probeName: unknown probe \"Delta\": no probe has that identifier",
            "scenes/Case.json: Thing [ProbeNamer] m_probeName: unknown probe \"Beta\": no probe has that identifier",
            "scenes/Case.json: Thing [ProbeNamer] m_probeNames[2]: unknown probe \"Words\": no probe has that "
            "identifier",
        }));
}

}  // namespace content_test
