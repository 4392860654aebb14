#include "game/frame/core/UpdateList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/frame/util/FastUniqueList.h"

namespace {

std::string g_order;

struct Member : UpdateList::ManualUpdateable {
    explicit Member(char n) : name(n) {}
    char name;
    std::function<void()> onTick;
    void Tick() override {
        g_order += name;
        if (onTick) onTick();
    }
};

std::string Pass(UpdateList::UpdateListSet& set) {
    g_order.clear();
    set.DoUpdate();
    return g_order;
}

TEST(UpdateListSetTest, FreedSlotsAreReusedLastFreedFirst) {
    UpdateList::UpdateListSet set;
    Member p('P'), q('Q'), r('R'), s('S'), t('T'), u('U');
    set.Add(&p);
    set.Add(&q);
    set.Add(&r);
    set.Remove(&q);
    set.Add(&s);
    EXPECT_EQ(Pass(set), "PSR");
    set.Remove(&p);
    set.Remove(&r);
    set.Add(&t);
    set.Add(&u);
    EXPECT_EQ(Pass(set), "UST");
    EXPECT_EQ(set.GetCount(), 3);
}

TEST(UpdateListSetTest, EmptiedSetStartsNumberingAgain) {
    UpdateList::UpdateListSet set;
    Member a('A'), b('B'), x('X'), y('Y');
    set.Add(&a);
    set.Add(&b);
    set.Remove(&a);
    set.Remove(&b);
    set.Add(&x);
    set.Add(&y);
    EXPECT_EQ(Pass(set), "XY");
}

TEST(UpdateListSetTest, JoiningTwiceKeepsOneMembershipAndLeavingAStrangerDoesNothing) {
    UpdateList::UpdateListSet set;
    Member a('A'), b('B');
    set.Add(&a);
    set.Add(&a);
    set.Remove(&b);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(Pass(set), "A");
}

// A member that left lends its place in the look-up to the next to join: the look-up must then
// know the newcomer and forget the one that left, through any number of such turns.
TEST(UpdateListSetTest, AMemberThatLeftIsForgottenOnceTheNextTakesItsPlace) {
    UpdateList::UpdateListSet set;
    Member a('A'), b('B'), c('C');
    set.Add(&a);
    set.Add(&b);
    set.Remove(&a);
    set.Add(&c);
    EXPECT_FALSE(set.Contains(&a));
    EXPECT_TRUE(set.Contains(&b));
    EXPECT_TRUE(set.Contains(&c));
    set.Add(&a);  // joins again, not already in
    EXPECT_EQ(Pass(set), "CBA");
    for (int turn = 0; turn < 3; ++turn) {
        set.Remove(&c);
        set.Remove(&a);
        set.Add(&a);
        set.Add(&c);
    }
    EXPECT_EQ(Pass(set), "CBA");
    set.Remove(&b);
    set.Remove(&b);  // a second leave finds nothing
    EXPECT_FALSE(set.Contains(&b));
    EXPECT_EQ(set.GetCount(), 2);
}

TEST(UpdateListSetTest, ChangesDuringAPassApplyToTheNextPass) {
    UpdateList::UpdateListSet set;
    Member a('A'), b('B'), c('C'), late('L');
    a.onTick = [&] {
        set.Remove(&a);  // leaves itself
        set.Remove(&c);  // and a member not yet ticked
        set.Add(&late);  // joins: first ticked next pass
    };
    set.Add(&a);
    set.Add(&b);
    set.Add(&c);
    EXPECT_EQ(Pass(set), "ABC");
    EXPECT_EQ(Pass(set), "BL");
}

TEST(UpdateListSetTest, AThrowingTickDoesNotStopThePass) {
    UpdateList::UpdateListSet set;
    Member a('A'), b('B');
    a.onTick = [] { throw std::runtime_error("boom"); };
    set.Add(&a);
    set.Add(&b);
    EXPECT_EQ(Pass(set), "AB");
    EXPECT_TRUE(set.Contains(&a));
}

TEST(UpdateListSetTest, NullAndDestroyedMembersAreSkipped) {
    UpdateList::UpdateListSet set;
    Member a('A');
    auto* doomed = new Member('D');
    Member c('C');
    a.onTick = [&] { delete doomed; };  // destroyed mid-pass after being copied
    set.Add(&a);
    set.Add(doomed);
    set.Add(nullptr);
    set.Add(&c);
    EXPECT_EQ(Pass(set), "AC");
    EXPECT_EQ(set.GetCount(), 3) << "the dead member left its set; the empty entry stays";

    // A member that left during the pass and is then destroyed in it is not ticked either.
    auto* left = new Member('X');
    set.Add(left);
    a.onTick = [&] {
        set.Remove(left);
        delete left;
    };
    EXPECT_EQ(Pass(set), "AC");
}

// Passes walk their set in place until it changes; a set that goes away during its own pass
// leaves the pass its members still to come.
TEST(UpdateListSetTest, ASetDestroyedDuringItsPassFinishesThePass) {
    auto set = std::make_unique<UpdateList::UpdateListSet>();
    Member a('A'), b('B'), c('C');
    UpdateList::UpdateListSet* raw = set.get();
    a.onTick = [&] { set.reset(); };
    raw->Add(&a);
    raw->Add(&b);
    raw->Add(&c);
    g_order.clear();
    raw->DoUpdate();
    EXPECT_EQ(g_order, "ABC");
}

// Long runs of joins and leaves, some made from inside a tick, against a plain model of the slot
// rules (an array of slots with holes, freed slots reused last freed first): every pass visits
// the members the model lists when the pass begins, in its order.
TEST(UpdateListSetTest, PassesFollowTheSlotRulesThroughManyJoinsAndLeaves) {
    std::vector<std::unique_ptr<Member>> members;
    for (int i = 0; i < 40; ++i) members.push_back(std::make_unique<Member>(static_cast<char>('0' + i)));
    std::vector<Member*> slots;  // null: a free slot
    std::vector<size_t> freed;
    auto modelAdd = [&](Member* m) {
        if (std::find(slots.begin(), slots.end(), m) != slots.end()) return;
        if (freed.empty()) {
            slots.push_back(m);
        } else {
            slots[freed.back()] = m;
            freed.pop_back();
        }
    };
    auto modelRemove = [&](Member* m) {
        const auto it = std::find(slots.begin(), slots.end(), m);
        if (it == slots.end()) return;
        *it = nullptr;
        freed.push_back(static_cast<size_t>(it - slots.begin()));
        if (std::count(slots.begin(), slots.end(), nullptr) == static_cast<long>(slots.size())) {
            slots.clear();
            freed.clear();
        }
    };
    auto modelOrder = [&] {
        std::string order;
        for (const Member* m : slots)
            if (m) order += m->name;
        return order;
    };

    UpdateList::UpdateListSet set;
    std::mt19937 random(7);
    auto pick = [&] { return members[random() % members.size()].get(); };
    for (int step = 0; step < 3000; ++step) {
        Member* m = pick();
        const bool join = random() % 5 < 3;  // leaning to joins keeps the set from emptying at once
        if (step % 10 == 9 && !slots.empty()) {
            // The change is made by a member's tick mid-pass, so it shows only in the next pass.
            Member* ticker = nullptr;
            for (Member* s : slots)
                if (s && (!ticker || random() % 3 == 0)) ticker = s;
            const std::string expected = modelOrder();
            ticker->onTick = [&set, m, join] { join ? set.Add(m) : set.Remove(m); };
            ASSERT_EQ(Pass(set), expected) << "step " << step;
            ticker->onTick = nullptr;
        } else {
            join ? set.Add(m) : set.Remove(m);
        }
        join ? modelAdd(m) : modelRemove(m);
        ASSERT_EQ(Pass(set), modelOrder()) << "step " << step;
        ASSERT_EQ(set.GetCount(), static_cast<int>(modelOrder().size()));
    }
}

// Whatever the set's size, a change from inside a tick leaves the pass its members as they were,
// and the next pass shows the change; and so again for the pass after, on the array handed back.
TEST(UpdateListSetTest, SetsOfEverySizeKeepTheirPassThroughChangesMadeInIt) {
    for (int n : {2, 3, 4095, 4096, 5000}) {
        UpdateList::UpdateListSet set;
        std::vector<std::unique_ptr<Member>> members;
        for (int i = 0; i < n; ++i) {
            members.push_back(std::make_unique<Member>(i == n - 1 ? 'z' : 'x'));
            set.Add(members.back().get());
        }
        Member joiner('j');
        Member* first = members.front().get();
        Member* last = members.back().get();
        first->onTick = [&] {
            set.Remove(last);
            set.Add(&joiner);
        };
        std::string pass = Pass(set);
        EXPECT_EQ(pass.size(), static_cast<size_t>(n)) << n;
        EXPECT_EQ(pass.back(), 'z') << n;
        first->onTick = [&] {
            set.Remove(&joiner);
            set.Add(last);
        };
        pass = Pass(set);
        EXPECT_EQ(pass.size(), static_cast<size_t>(n)) << n;
        EXPECT_EQ(pass.back(), 'j') << n;
        first->onTick = nullptr;
        pass = Pass(set);
        EXPECT_EQ(pass.size(), static_cast<size_t>(n)) << n;
        EXPECT_EQ(pass.back(), 'z') << n;
    }
}

class TickSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = runtime.CreateScene("S");
        engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", scene);
        system->AddComponent<UpdateList>();
        system->AddComponent<UpdateListRunLate>();
        runtime.GetTime().fixedDeltaTime = 1.0 / 30.0;
    }
    void TearDown() override {
        for (auto* m : {&frame, &early, &fixed, &sync, &late, &lateLate}) {
            UpdateList::DeregisterUpdate(m);
            UpdateList::DeregisterFixedEarlyUpdate(m);
            UpdateList::DeregisterFixedUpdate(m);
            UpdateList::DeregisterFixedUpdateSyncOnly(m);
            UpdateList::DeregisterLateUpdate(m);
            UpdateList::DeregisterLateLateUpdate(m);
        }
    }
    engine::Runtime runtime;
    Member frame{'U'}, early{'e'}, fixed{'f'}, sync{'s'}, late{'L'}, lateLate{'Z'};
};

TEST_F(TickSetsTest, EachSetIsDrivenInItsSlot) {
    UpdateList::RegisterUpdate(&frame);
    UpdateList::RegisterFixedEarlyUpdate(&early);
    UpdateList::RegisterFixedUpdate(&fixed);
    UpdateList::RegisterFixedUpdateSyncOnly(&sync);
    UpdateList::RegisterLateUpdate(&late);
    UpdateList::RegisterLateLateUpdate(&lateLate);
    g_order.clear();
    runtime.Step(1.0 / 60.0);  // no fixed step yet
    EXPECT_EQ(g_order, "ULZ");
    g_order.clear();
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(g_order, "efsULZ");
}

TEST_F(TickSetsTest, SyncOnlySetRunsOnceAfterAFramePass) {
    UpdateList::RegisterFixedUpdate(&fixed);
    UpdateList::RegisterFixedUpdateSyncOnly(&sync);
    runtime.Step(1.0 / 60.0);
    runtime.Step(1.0 / 120.0);  // two frame passes, still no fixed step
    g_order.clear();
    runtime.Step(2.0 / 30.0 - 1.0 / 60.0 - 1.0 / 120.0 + 1e-6);  // two fixed steps in one frame
    EXPECT_EQ(g_order, "fsf");
}

TEST(FastUniqueListTest, KeepsElementsOnceAndInOrder) {
    int a = 1, b = 2, c = 3;
    FastUniqueList<int*> list;
    list.Add(&a);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_EQ(list.Count(), 3);
    list.Remove(&b);
    EXPECT_FALSE(list.Contains(&b));
    EXPECT_EQ(list.GetAtIndex(1), &c);
    EXPECT_THROW(list.GetAtIndex(list.Count()), std::out_of_range);
    try {
        list.GetAtIndex(-1);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Out of bounds");
    }
    list.RemoveAt(-1);
    list.RemoveAt(5);
    EXPECT_EQ(list.Count(), 2);
    list.Sort([](int* x, int* y) { return *y - *x; });
    EXPECT_EQ(list.GetAtIndex(0), &c);
}

TEST(FastUniqueListTest, RemoveNullsDropsEveryEmptyEntryEvenAdjacentOnes) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    FastUniqueList<engine::Handle<engine::GameObject>> list;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(runtime.CreateGameObject("o" + std::to_string(i), scene));
        list.Add(objects.back());
    }
    runtime.DestroyImmediate(objects[1]);
    runtime.DestroyImmediate(objects[2]);
    runtime.DestroyImmediate(objects[4]);
    list.RemoveNulls();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetAtIndex(0)->GetName(), "o0");
    EXPECT_EQ(list.GetAtIndex(1)->GetName(), "o3");
}

}  // namespace
