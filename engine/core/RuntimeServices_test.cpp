#include "engine/core/RuntimeServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

std::vector<std::string>& Gone() {
    static std::vector<std::string> gone;
    return gone;
}

struct First {
    ~First() { Gone().push_back("first"); }
    int value = 0;
};
struct Second {
    ~Second() { Gone().push_back("second"); }
};

TEST(RuntimeServicesTest, OneOfEachTypeMadeOnFirstUseAndGoneWithTheRuntimeNewestFirst) {
    Gone().clear();
    EXPECT_EQ(engine::RuntimeServices::Current(), nullptr);
    {
        engine::Runtime runtime;
        engine::RuntimeServices& services = runtime.GetServices();
        EXPECT_EQ(engine::RuntimeServices::Current(), &services);
        EXPECT_EQ(services.Find<First>(), nullptr);
        services.Get<First>().value = 7;
        services.Get<Second>();
        EXPECT_EQ(&services.Get<First>(), services.Find<First>());
        EXPECT_EQ(services.Get<First>().value, 7);
        EXPECT_TRUE(Gone().empty());
    }
    EXPECT_EQ(Gone(), (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(engine::RuntimeServices::Current(), nullptr);
}

// A runtime made after another (every test makes its own) starts without the earlier one's state,
// and one made beside another keeps its own.
TEST(RuntimeServicesTest, EachRuntimeHasItsOwn) {
    {
        engine::Runtime earlier;
        earlier.GetServices().Get<First>().value = 3;
    }
    engine::Runtime outer;
    EXPECT_EQ(outer.GetServices().Find<First>(), nullptr);
    outer.GetServices().Get<First>().value = 1;
    {
        engine::Runtime inner;
        EXPECT_EQ(engine::RuntimeServices::Current(), &inner.GetServices());
        EXPECT_EQ(inner.GetServices().Get<First>().value, 0);
    }
    EXPECT_EQ(engine::RuntimeServices::Current(), &outer.GetServices());
    EXPECT_EQ(outer.GetServices().Get<First>().value, 1);
}

}  // namespace
