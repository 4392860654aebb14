/*
 * Checks how a crew record, the texture pool and the portrait booth work together. The record asks
 * the pool by its owner object, turns to the booth when nothing is found, and asks again. A fake
 * booth adds the texture and lists each request, so the tests can count renders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewPortraitBooth.h"

namespace {

using OstervaineCommon::TexturePool;

// A booth that does what the real one promises the records: a texture at once, a render queued.
class FakePortraitBooth final : public CrewPortraitBooth {
public:
    // Needs a pool. The texture is made once per owner and then reused, while each call queues
    // another render.
    void RenderForCrewman(CrewMemberData& record) override {
        TexturePool* pool = TexturePool::Instance();
        if (!pool->GetAssociatedTexture(record.GetPortraitOwner()))
            pool->AssociateRenderTexture(record.GetPortraitOwner(),
                                         std::make_unique<engine::RenderTexture>(128, 128, 16));
        pool->GetAssociatedTexture(record.GetPortraitOwner())->SetWaitingInQueue();
        queued.push_back(&record);
    }
    std::vector<CrewMemberData*> queued;
};

class CrewMemberDataPortraitTest : public ::testing::Test {
protected:
    // The scene is made by the runtime, so the runtime must stay declared before it.
    CrewMemberDataPortraitTest() : scene(runtime.CreateScene("S")) {}
    // Kept out of the constructor so that a test can run without pool or booth.
    void AddServices() {
        pool = runtime.CreateGameObject("TexturePool", scene)->AddComponent<TexturePool>();
        booth = runtime.CreateGameObject("Booth", scene)->AddComponent<FakePortraitBooth>();
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene;
    TexturePool* pool = nullptr;
    FakePortraitBooth* booth = nullptr;
};

// Follows one record through first request, repeat, refresh, copy and move, counting the queued
// renders at each stage.
TEST_F(CrewMemberDataPortraitTest, ThePortraitIsAskedOfTheBoothOnceAndRefreshedOnRequest) {
    AddServices();
    CrewMemberData record;
    engine::Texture* portrait = record.GetPortraitPictureTexture();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetWidth(), 128);
    EXPECT_EQ(booth->queued, std::vector<CrewMemberData*>{&record});
    EXPECT_TRUE(pool->GetAssociatedTexture(record.GetPortraitOwner())->IsQueuedForUpdate());

    EXPECT_EQ(record.GetPortraitPictureTexture(), portrait) << "found again, not rendered anew";
    EXPECT_EQ(booth->queued.size(), 1u);

    record.RefreshPortrait();
    EXPECT_EQ(booth->queued.size(), 2u) << "a refresh queues another render";
    EXPECT_EQ(record.GetPortraitPictureTexture(), portrait) << "into the same texture";
    EXPECT_EQ(pool->GetTextureCount(), 1u);

    // A save's snapshot is another record with a portrait of its own; a moved record keeps its.
    CrewMemberData snapshot(record);
    engine::Texture* other = snapshot.GetPortraitPictureTexture();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, portrait);
    // The move takes the owner object along, so the pool finds the old texture and no fourth
    // render is queued.
    CrewMemberData moved(std::move(record));
    EXPECT_EQ(moved.GetPortraitPictureTexture(), portrait);
    // The three are the first request, the refresh and the snapshot's own portrait.
    EXPECT_EQ(booth->queued.size(), 3u);
}

// Tries the record first with neither service, then with a pool alone; both must give null, and
// the pool must stay empty.
TEST_F(CrewMemberDataPortraitTest, WithoutABoothOrPoolThereIsNoPortrait) {
    CrewMemberData record;
    EXPECT_EQ(record.GetPortraitPictureTexture(), nullptr);
    record.RefreshPortrait();
    pool = runtime.CreateGameObject("TexturePool", scene)->AddComponent<TexturePool>();
    EXPECT_EQ(record.GetPortraitPictureTexture(), nullptr) << "no booth to render it";
    EXPECT_EQ(pool->GetTextureCount(), 0u);
}

}  // namespace
