#include "game/combat/debris/SpaceDamageContentCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

TEST(SpaceDamageContentCheck, AShipWhoseDestroyBehaviourHasNoHullToStartItIsNamed) {
    npc_test::World world;
    npc_test::Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    EXPECT_TRUE(SpaceDamageContentCheck::CheckPlaylist(*f.playlist).empty()) << "a hull that answers for it";

    struct Case {
        const char* what;
        engine::Component* hull;
    };
    for (const Case& c : {Case{"no hull named", nullptr}, Case{"a component that is no hull", f.model}}) {
        SCOPED_TRACE(c.what);
        f.playlist->m_damageableHull = c.hull;
        const std::vector<std::string> problems = SpaceDamageContentCheck::CheckPlaylist(*f.playlist);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("m_damageableHull"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("EnemyFighter"), std::string::npos) << "the object's path: " << problems[0];
    }
    f.playlist->m_destroyInstruction = nullptr;
    EXPECT_TRUE(SpaceDamageContentCheck::CheckPlaylist(*f.playlist).empty()) << "nothing to start";
}

}  // namespace
