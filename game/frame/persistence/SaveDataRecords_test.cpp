/*
 * Checks that a news entry asks for its photo once and then finds it again in the texture pool. A
 * fake booth stands in for the renderer: it counts requests and puts a texture of the requested
 * size in the pool under the entry's owner. The fixture builds the pool in a scene, and each test
 * decides whether a booth exists, so both outcomes run through the same lookup code.
 */
#include "game/frame/persistence/SaveDataRecords.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipAndCrewPhotoRenderer.h"

namespace {

using OstervaineCommon::TexturePool;

// A booth that associates the texture at once, as the real one does, and remembers the request.
class FakePhotoBooth final : public ShipAndCrewPhotoRenderer {
public:
    void UpdateFor(const CrewList& crew, const ShipUpgradeData&, const OstervaineCommon::TextureOwner& token,
                   int32_t width, int32_t height) override {
        ++requests;
        crewSize = crew.size();
        // The size comes from the caller's arguments, so the texture's width and height show what
        // the entry asked for.
        TexturePool::Instance()->AssociateRenderTexture(token,
                                                        std::make_unique<engine::RenderTexture>(width, height, 16));
    }
    int requests = 0;
    size_t crewSize = 0;
};

class SerialisedTVItemPhotoTest : public ::testing::Test {
protected:
    // The scene is created from the runtime, so runtime has to stay declared before scene; members
    // are initialised in declaration order.
    SerialisedTVItemPhotoTest() : scene(runtime.CreateScene("S")) {
        pool = runtime.CreateGameObject("TexturePool", scene)->AddComponent<TexturePool>();
    }
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene;
    TexturePool* pool;
};

TEST_F(SerialisedTVItemPhotoTest, TheStoredCrewAndShipAreRenderedOnceForTheEntry) {
    auto* booth = runtime.CreateGameObject("Booth", scene)->AddComponent<FakePhotoBooth>();
    SerialisedTVItem noCrew;
    EXPECT_EQ(noCrew.GetShipAndCrewPhoto(), nullptr) << "no full crew stored";
    // The missing crew is noticed before the booth is looked up, so no request is counted.
    EXPECT_EQ(booth->requests, 0);

    SerialisedTVItem item;
    item.m_fullCrewDataSubstitute.emplace();
    item.m_fullCrewDataSubstitute->push_back(std::make_unique<CrewMemberData>());
    item.m_fullCrewDataSubstitute->push_back(std::make_unique<CrewMemberData>());
    engine::Texture* photo = item.GetShipAndCrewPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetWidth(), 512);
    EXPECT_EQ(photo->GetHeight(), 256);
    EXPECT_EQ(booth->requests, 1);
    EXPECT_EQ(booth->crewSize, 2u);
    EXPECT_EQ(item.GetShipAndCrewPhoto(), photo) << "found again, not rendered anew";
    EXPECT_EQ(booth->requests, 1);

    // A moved entry (the news list reorders) keeps its photo.
    SerialisedTVItem moved(std::move(item));
    // Moving the entry moves its unique_ptr, so the pool sees the same TextureOwner object and the
    // request count stays at one.
    EXPECT_EQ(moved.GetShipAndCrewPhoto(), photo);
    EXPECT_EQ(booth->requests, 1);
}

TEST_F(SerialisedTVItemPhotoTest, WithoutABoothThereIsNoPhoto) {
    SerialisedTVItem item;
    item.m_fullCrewDataSubstitute.emplace();
    EXPECT_EQ(item.GetShipAndCrewPhoto(), nullptr);
    // The entry makes its owner before looking for a booth, but an owner alone adds no texture to
    // the pool.
    EXPECT_EQ(pool->GetTextureCount(), 0u);
}

}  // namespace
