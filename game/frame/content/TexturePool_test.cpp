/*
 * Exercises the pool's clean-up rules, its user counting and the identity of owners. Owners are
 * addressed by their index in a fixed array, so a test can state which entries should survive as a
 * set of indices. Associating is itself what triggers a clean-up, so the order in which a test
 * associates, uses and lets go decides what is dropped. The captured log serves as evidence too,
 * both for warnings and for the entry counts before and after a clean-up.
 */
#include "game/frame/content/TexturePool.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {

using OstervaineCommon::TexturePool;

// The pool lives on an object in the runtime's scene, and the fixture keeps only a plain pointer
// to it.
class TexturePoolTest : public ::testing::Test {
protected:
    TexturePoolTest() : scene(runtime.CreateScene("S")) { NewPool(); }

    // Lets one test run several cases from an empty pool. The old pool is destroyed at once, so
    // two never exist side by side; on the first call there is none to destroy.
    void NewPool() {
        if (pool) runtime.DestroyImmediate(&pool->GetGameObject());
        pool = runtime.CreateGameObject("TexturePool", scene)->AddComponent<TexturePool>();
    }

    // The new entry has no users and is therefore idle until the test calls Use on it.
    TexturePool::ActiveTexturePtr Associate(size_t owner) {
        return pool->AssociateRenderTexture(owners[owner], std::make_unique<engine::RenderTexture>(64, 64, 24));
    }
    // Which of the first `count` owners still have an entry.
    std::set<size_t> Held(size_t count) const {
        std::set<size_t> held;
        for (size_t i = 0; i < count; ++i)
            if (pool->GetAssociatedTexture(owners[i])) held.insert(i);
        return held;
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene;
    TexturePool* pool = nullptr;
    // The owners outlast a pool replaced by NewPool and keep their ids, but the new pool has no
    // entries for them. The highest index used by the tests is 25.
    std::array<OstervaineCommon::TextureOwner, 32> owners;
};

TEST_F(TexturePoolTest, IdleTexturesAreDroppedOldestFirstOnlyAbove15) {
    // The sets hold owner indices: those still in use, those queued for an update, and those
    // expected to be gone after one more association.
    struct Case {
        const char* name;
        size_t entries;
        std::set<size_t> used;
        std::set<size_t> waiting;
        std::set<size_t> removed;
    };
    // In the second case 20 entries are 5 too many. Skipping 1, 4 and 7 as used and 0 and 5 as
    // waiting, the oldest idle ones are 2, 3, 6, 8 and 9.
    const Case cases[] = {
        {"15 then a 16th removes nothing", 15, {}, {}, {}},
        {"20 with 3 used and 2 waiting drops the 5 oldest idle", 20, {1, 4, 7}, {0, 5}, {2, 3, 6, 8, 9}},
        {"20 all used drops nothing",
         20,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         {},
         {}},
        {"17 idle drop the 2 oldest", 17, {}, {}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPool();
        // Built in use, so that building trims nothing, then set as the case wants.
        std::vector<TexturePool::ActiveTexturePtr> entries;
        // Each association cleans up first, so from the 17th on an idle entry would be dropped
        // while the case is still being built. Using each entry before the next association
        // prevents that.
        for (size_t i = 0; i < c.entries; ++i) {
            entries.push_back(Associate(i));
            entries.back()->Use();
        }
        for (size_t i = 0; i < c.entries; ++i) {
            if (!c.used.count(i)) entries[i]->StopUse();
            if (c.waiting.count(i)) entries[i]->SetWaitingInQueue();
        }
        // Building has logged its own counts; only the messages of the final association are to be
        // compared.
        log.Clear();
        // One further owner triggers the clean-up under test. Its entry is added afterwards, so it
        // is always expected to be held, which is why the loop below runs up to and including
        // c.entries.
        Associate(c.entries);
        std::set<size_t> expected;
        for (size_t i = 0; i <= c.entries; ++i)
            if (!c.removed.count(i)) expected.insert(i);
        EXPECT_EQ(Held(c.entries + 1), expected);
        EXPECT_EQ(pool->GetTextureCount(), expected.size());
        // The second count is taken before the new entry goes in: 17 idle entries log 17 and then
        // 15, while the pool ends up with 16. Comparing the whole list also rules out any warning.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                      "[TexturePool] Pre clear: " + std::to_string(c.entries),
                                      "[TexturePool] Post clear: " + std::to_string(c.entries - c.removed.size())}));
    }
}

TEST_F(TexturePoolTest, ALastPermanentStopDropsTheEntryAtTheNextCleanUpAndAUseKeepsIt) {
    // Three entries are far below the limit of 15, so only the finished mark can get one dropped
    // here.
    TexturePool::ActiveTexturePtr finished = Associate(0);
    TexturePool::ActiveTexturePtr revived = Associate(1);
    TexturePool::ActiveTexturePtr shared = Associate(2);
    finished->Use();
    finished->StopUsePermanent();
    EXPECT_TRUE(finished->IsPermanentlyFinished());
    revived->Use();
    revived->StopUsePermanent();
    revived->Use();
    EXPECT_FALSE(revived->IsPermanentlyFinished());
    shared->Use();
    shared->Use();
    // Two users less one leaves one, so the mark is not set.
    shared->StopUsePermanent();
    EXPECT_FALSE(shared->IsPermanentlyFinished());

    // The handle watches the texture without owning it, and so shows below whether it was
    // destroyed.
    engine::Handle<engine::RenderTexture> texture(finished->GetRenderTexture());
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->Create());
    pool->ClearTextures();
    EXPECT_EQ(Held(3), (std::set<size_t>{1, 2}));
    // The dropped entry's texture is released with it.
    EXPECT_FALSE(texture);
    // The test's own pointer keeps the entry object alive, but the pool has emptied it.
    EXPECT_EQ(finished->GetTexture(), nullptr);
}

TEST_F(TexturePoolTest, UsersAreCountedThroughTheirOwners) {
    Associate(0);
    // Owner 5 has no entry: using answers nullptr, and stopping does nothing and logs no warning,
    // as the count further down confirms.
    EXPECT_EQ(pool->UseAssociatedTexture(owners[5]), nullptr);
    pool->StopUsingAssociatedTexture(owners[5]);
    engine::Texture* texture = pool->UseAssociatedTexture(owners[0]);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 64);
    // Finding the texture adds no user, so the count below is still 1.
    EXPECT_EQ(pool->FindAssociatedTextureNotForRender(owners[0]), texture);
    EXPECT_EQ(pool->GetAssociatedTexture(owners[0])->GetUsers(), 1);
    pool->StopUsingAssociatedTexture(owners[0]);
    EXPECT_EQ(pool->GetAssociatedTexture(owners[0])->GetUsers(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // One stop too many cannot push the count below 0, which would keep the entry forever.
    pool->StopUsingAssociatedTexture(owners[0]);
    EXPECT_EQ(pool->GetAssociatedTexture(owners[0])->GetUsers(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "let go of more often than it was used"));
    EXPECT_TRUE(pool->GetAssociatedTexture(owners[0])->IsIdle());
}

TEST_F(TexturePoolTest, AnOwnerAssociatedAgainKeepsItsOneEntry) {
    TexturePool::ActiveTexturePtr first = Associate(0);
    first->Use();
    TexturePool::ActiveTexturePtr again = Associate(0);
    // The same entry comes back, and the texture offered the second time is discarded.
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool->GetTextureCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already has a texture"));
    // Fill past 15 with idle entries: the owner's entry, in use, stays reachable, and the
    // others are dropped without touching it.
    for (size_t i = 1; i <= 20; ++i) Associate(i);
    EXPECT_EQ(pool->GetAssociatedTexture(owners[0]), first);
    EXPECT_NE(first->GetTexture(), nullptr);
    first->StopUse();
    // Entry 0 is now idle and the oldest. The pool holds 0 and 6 to 20, which is 16 entries, so
    // associating 21 drops 0 and the next four drop 6 to 9. That leaves 10 to 25.
    for (size_t i = 21; i <= 25; ++i) Associate(i);
    EXPECT_EQ(pool->GetAssociatedTexture(owners[0]), nullptr);
    EXPECT_EQ(pool->GetTextureCount(), 16u);
    for (size_t i = 0; i <= 25; ++i) {
        if (TexturePool::ActiveTexturePtr entry = pool->GetAssociatedTexture(owners[i])) {
            EXPECT_EQ(entry->GetReference(), owners[i].GetId());
        }
    }
}

// An owner freed without letting go leaves its entry behind; a new owner built in the very same
// storage is a different owner and must not be handed the old texture.
TEST_F(TexturePoolTest, ANewOwnerAtAFreedOwnersAddressGetsNoTexture) {
    // Raw storage forces both owners to the same address, which two ordinary objects would not
    // guarantee. It also means the destructors have to be called by hand.
    alignas(OstervaineCommon::TextureOwner) unsigned char storage[sizeof(OstervaineCommon::TextureOwner)];
    auto* first = new (storage) OstervaineCommon::TextureOwner();
    pool->AssociateRenderTexture(*first, std::make_unique<engine::RenderTexture>(64, 64, 24));
    ASSERT_NE(pool->GetAssociatedTexture(*first), nullptr);
    first->~TextureOwner();
    auto* second = new (storage) OstervaineCommon::TextureOwner();
    EXPECT_EQ(pool->GetAssociatedTexture(*second), nullptr);
    EXPECT_EQ(pool->UseAssociatedTexture(*second), nullptr);
    second->~TextureOwner();

    // Copies are owners of their own; a move carries the entry along.
    OstervaineCommon::TextureOwner original;
    pool->AssociateRenderTexture(original, std::make_unique<engine::RenderTexture>(8, 8, 16));
    OstervaineCommon::TextureOwner copy(original);
    EXPECT_EQ(pool->GetAssociatedTexture(copy), nullptr);
    TexturePool::ActiveTexturePtr held = pool->GetAssociatedTexture(original);
    // The move leaves the original with a fresh id, so it can still be asked about below and finds
    // nothing.
    OstervaineCommon::TextureOwner moved(std::move(original));
    EXPECT_EQ(pool->GetAssociatedTexture(moved), held);
    EXPECT_EQ(pool->GetAssociatedTexture(original), nullptr);
}

TEST_F(TexturePoolTest, APlainTextureIsNoRenderTexture) {
    auto plain = std::make_unique<engine::Texture>();
    plain->SetSize(8, 4);
    TexturePool::ActiveTexturePtr entry = pool->AssociateRenderTexture(owners[0], std::move(plain));
    ASSERT_NE(entry->GetTexture(), nullptr);
    EXPECT_EQ(entry->GetTexture()->GetHeight(), 4);
    // The entry still answers its texture through GetTexture; only the request for a render
    // texture fails, with nullptr and a logged error.
    EXPECT_EQ(entry->GetRenderTexture(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a render texture"));
    // Queueing and finishing set the two flags to opposite values, so an entry is never both ready
    // and queued.
    entry->SetWaitingInQueue();
    EXPECT_TRUE(entry->IsQueuedForUpdate());
    EXPECT_FALSE(entry->IsReady());
    entry->SetQueueFinished();
    EXPECT_TRUE(entry->IsReady());
    EXPECT_FALSE(entry->IsQueuedForUpdate());
}

TEST_F(TexturePoolTest, ThePoolOutlivesSceneUnloads) {
    EXPECT_EQ(TexturePool::Instance(), pool);
    runtime.UnloadScene(runtime.CreateScene("Other"));
    // Comparing pointers shows that the same pool is still the registered instance, not a
    // replacement.
    EXPECT_EQ(TexturePool::InstanceDontFetch(), pool);
}

}  // namespace
