/*
 * Checks when the cached manager lookup answers from its cache, when it searches the scenes and
 * what empties it. Each test gets its own runtime from the fixture, and the lookup state lives in
 * that runtime, so nothing cached in one test reaches the next. The tests compare Instance, which
 * may search, with InstanceDontFetch, which only reads the cache.
 */
#include "game/frame/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

class Manager : public OstervaineCommon::Singleton<Manager> {};
class GlobalManager : public OstervaineCommon::Singleton<GlobalManager> {};
class Filter : public OstervaineCommon::SingletonInteractionFilterBase<Filter, engine::Component> {};

class SingletonTest : public ::testing::Test {
protected:
    engine::Scene* NewScene(const char* name) { return runtime.CreateScene(name); }
    engine::Runtime runtime;
};

TEST_F(SingletonTest, FirstFoundInstanceIsKeptWhileTheCacheIsValid) {
    engine::Scene* scene = NewScene("S");
    Manager* first = runtime.CreateGameObject("m1", scene)->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    // Puts m0 ahead of m1 among its siblings, so the same answer below comes from the cache, not
    // from sibling order.
    runtime.CreateGameObject("m0", scene)->AddComponent<Manager>()->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, MissingManagerIsSearchedAgainOnEveryAccess) {
    // A failed search leaves s_found false, so the next Instance call searches again.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::InstanceDontFetch(), nullptr);
    Manager* late = runtime.CreateGameObject("m", NewScene("S"))->AddComponent<Manager>();
    EXPECT_EQ(Manager::InstanceDontFetch(), nullptr) << "never searches";
    EXPECT_EQ(Manager::Instance(), late);
}

TEST_F(SingletonTest, SceneUnloadForgetsUnlessMarkedNeverDestroyed) {
    engine::Scene* keep = NewScene("Keep");
    engine::Scene* other = NewScene("Other");
    Manager* manager = runtime.CreateGameObject("m", keep)->AddComponent<Manager>();
    GlobalManager* global = runtime.CreateGameObject("g", keep)->AddComponent<GlobalManager>();
    Filter* filter = runtime.CreateGameObject("f", keep)->AddComponent<Filter>();
    GlobalManager::MarkSingletonNeverDestroyed(global);
    // Fills both caches; otherwise the null reads after the unload would prove nothing.
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Filter::Instance(), filter);

    // The unload hook is subscribed once, so later rounds show it still fires; the Instance calls
    // refill the caches for the next round.
    for (int i = 0; i < 3; ++i) {
        runtime.UnloadScene(other);
        other = NewScene("Other");
        EXPECT_EQ(Manager::InstanceDontFetch(), nullptr) << "any unload forgets, even of another scene";
        EXPECT_EQ(Filter::InstanceDontFetch(), nullptr);
        EXPECT_EQ(GlobalManager::InstanceDontFetch(), global);
        EXPECT_EQ(Manager::Instance(), manager);
        EXPECT_EQ(Filter::Instance(), filter);
    }
}

TEST_F(SingletonTest, QuickFindSkipsTheSearchAndADestroyedManagerReadsEmpty) {
    engine::Scene* scene = NewScene("S");
    Manager* a = runtime.CreateGameObject("a", scene)->AddComponent<Manager>();
    Manager* b = runtime.CreateGameObject("b", scene)->AddComponent<Manager>();
    Manager::QuickFindSingleton(b);
    EXPECT_EQ(Manager::InstanceDontFetch(), b);
    runtime.DestroyImmediate(&b->GetGameObject());
    // s_found is still true here, but the handle reads empty; Instance then clears the flag and
    // searches, finding a.
    EXPECT_EQ(Manager::InstanceDontFetch(), nullptr);
    EXPECT_EQ(Manager::Instance(), a);
}

}  // namespace
