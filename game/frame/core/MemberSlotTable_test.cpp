#include "game/frame/core/MemberSlotTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

struct Thing {
    int pad[4];
};

// Checks every key the model holds, and a sample of keys it does not, against the table.
void ExpectSame(const MemberSlotTable<Thing>& table, const std::map<Thing*, uint32_t>& model,
                const std::vector<Thing*>& keys) {
    ASSERT_EQ(table.Size(), model.size());
    for (Thing* key : keys) EXPECT_EQ(table.Contains(key), model.count(key) != 0);
    size_t seen = 0;
    table.ForEachKey([&](Thing* key) {
        ++seen;
        EXPECT_EQ(model.count(key), 1u);
    });
    EXPECT_EQ(seen, model.size());
}

// Random joins and leaves, through several doublings and back down to empty, with the null key
// among the members: each erase must give back the slot its key was given, and no key may be
// lost by the holes erases leave behind (keys of one array share probe runs, so runs wrap and
// shift).
TEST(MemberSlotTable, ReadsAsAMapThroughGrowthAndEverySequenceOfErases) {
    std::vector<Thing> things(700);
    std::vector<Thing*> keys{nullptr};
    for (Thing& t : things) keys.push_back(&t);
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        MemberSlotTable<Thing> table;
        std::map<Thing*, uint32_t> model;
        uint32_t nextSlot = 0;
        for (int step = 0; step < 6000; ++step) {
            // Mostly joins in the first half, mostly leaves in the second.
            const bool join = static_cast<int>(random() % 100) < (step < 3000 ? 70 : 25);
            Thing* key = keys[random() % keys.size()];
            if (join && !model.count(key)) {
                table.Insert(key, nextSlot);
                model[key] = nextSlot++;
            } else if (!join) {
                uint32_t slot = UINT32_MAX;
                const bool was = model.count(key) != 0;
                ASSERT_EQ(table.Erase(key, slot), was);
                if (was) {
                    EXPECT_EQ(slot, model[key]);
                    model.erase(key);
                }
            }
            if (step % 250 == 0) ExpectSame(table, model, keys);
        }
        ExpectSame(table, model, keys);
        for (auto [key, slot] : std::map<Thing*, uint32_t>(model)) {
            uint32_t given = UINT32_MAX;
            ASSERT_TRUE(table.Erase(key, given));
            EXPECT_EQ(given, slot);
            model.erase(key);
        }
        ExpectSame(table, model, keys);
    }
}

TEST(MemberSlotTable, AnEmptyTableHoldsNothingAndErasesNothing) {
    MemberSlotTable<Thing> table;
    Thing t{};
    uint32_t slot = 7;
    EXPECT_FALSE(table.Contains(&t));
    EXPECT_FALSE(table.Contains(nullptr));
    EXPECT_FALSE(table.Erase(&t, slot));
    EXPECT_EQ(slot, 7u);
    table.Insert(&t, 3);
    EXPECT_TRUE(table.Erase(&t, slot));
    EXPECT_EQ(slot, 3u);
    EXPECT_FALSE(table.Erase(&t, slot));
}

}  // namespace
