// The top bar in the shipped mission: the ship computer's line on a system's loss and a crew
// member's line reach the bar with their speakers' names and portraits.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf16.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/control/topbar/TopBarSpeakerAvatar.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/content/TexturePool.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionTopBar : public HeadlessMissionFixture {
protected:
    MissionTopBar() : HeadlessMissionFixture("veltranix-mission-topbar") {}

    static std::u16string TextOf(const engine::Handle<TextSetter>& setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter.Get());
        return mesh ? mesh->GetBasicString() : u"";
    }
    static engine::Texture* PortraitOf(const TopBarInfoDisplayer& display) {
        engine::Renderer* quad = display.m_quadRenderer.Get();
        engine::Material* material = quad ? quad->GetMaterial() : nullptr;
        return material && quad->GetGameObject().IsActiveInHierarchy() ? material->GetMainTexture() : nullptr;
    }
};

TEST_F(MissionTopBar, TheComputersLineOnALostSystemShowsWithItsNameAndPortrait) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    TopBarInfoQueue* bar = TopBarInfoQueue::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCurrentlyShownRequest(), nullptr);

    ship->GetOxygenSystem()->ForceDestroy();
    Seconds(2.5f);
    EXPECT_EQ(bar->GetCurrentlyShownRequest(), nullptr) << "the computer's lines wait 3 s";
    Seconds(1.0f);
    const TopBarRequest* shown = bar->GetCurrentlyShownRequest();
    ASSERT_NE(shown, nullptr);
    TopBarInfoDisplayer* display = bar->GetCurrentlySpawnedDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(TextOf(display->m_textMesh), u"Warning: oxygen system destroyed.");
    EXPECT_EQ(TextOf(display->m_titleText), u"Ship Computer");
    engine::Texture* portrait = PortraitOf(*display);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetWidth(), 128) << "the computer's own portrait";

    Seconds(10.5f);
    // The computer's line leaves after its 10 s; the mission's tip on the lost oxygen takes its place.
    const TopBarMissionTip* tip = TopBarMissionTipsConstant::Instance()->FindTip("topbarhint_oxygen_repair");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(bar->GetCurrentlyShownRequest(), tip->GetRequest().get()) << "speech leaves after its 10 s";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTopBar, ACrewMembersLineShowsWithTheirPooledPortrait) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* speaker = free->GetGameObject().GetComponent<TopBarSpeakerAvatar>();
    ASSERT_NE(speaker, nullptr) << "every crew member can speak on the bar";
    auto line = TopBarRequest::Speech(ProcessedString::Make(u"Ready when you are."), speaker, "", "JABBER", "",
                                      Jabberer::Instance()->GetStandardExternalSetting(), false, false, 0.0f, false);
    engine::Texture* portrait = speaker->GetTexture();
    ASSERT_NE(portrait, nullptr);
    auto* pool = OstervaineCommon::TexturePool::Instance();
    const auto entry = pool->GetAssociatedTexture(free->GetCrewMemberData()->GetPortraitOwner());
    ASSERT_NE(entry, nullptr);
    // The crew card holds a use of its own; the speaker holds one, however often it is asked.
    const int users = entry->GetUsers();
    EXPECT_EQ(users, 2);
    speaker->GetTexture();
    speaker->GetTexture();
    EXPECT_EQ(entry->GetUsers(), users);

    TopBarInfoQueue::Instance()->RegisterRequest(line);
    Seconds(0.5f);
    TopBarInfoDisplayer* display = TopBarInfoQueue::Instance()->GetCurrentlySpawnedDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(TextOf(display->m_textMesh), u"Ready when you are.");
    EXPECT_EQ(TextOf(display->m_titleText), engine::Utf16::FromUtf8(free->GetCrewMemberData()->GetFullName()));
    EXPECT_EQ(PortraitOf(*display), portrait);
    EXPECT_TRUE(entry->IsReady()) << "the photo booth has drawn it";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// With the shipped looks loaded: the face follows the callsign's words, so two ships of one
// callsign look alike however the shared random source has moved between them.
TEST_F(MissionTopBar, FriendlyShipsOfOneCallsignShareAFace) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto looksOf = [&](std::string second) {
        auto* ship = runtime.CreateGameObject("Friendly")->AddComponent<FriendlyShipSpeech>();
        ship->m_callsignPartA = {"word"};
        ship->m_callsignPartB = {std::move(second)};
        ship->m_seedAppearanceFromCallsign = true;
        ship->Init();
        CharacterAppearanceSetUpBase& looks = ship->GetCrewData()->GetAppearance();
        return std::vector<std::optional<std::string>>{looks.GetModelTypeItem(), looks.GetSkinColourItem(),
                                                       looks.GetEyeVariantItem(), looks.GetMouthVariantItem(),
                                                       looks.GetHairColourVariantItem()};
    };
    const auto first = looksOf("b");
    engine::SharedRandom::Range(0, 1000);
    ASSERT_TRUE(first[0].has_value()) << "the looks were drawn from the shipped catalogue";
    EXPECT_EQ(looksOf("b"), first);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
