// The top bar in the shipped mission: the ship computer's line on a system's loss and a crew
// member's line reach the bar with their speakers' names and portraits; at the ferry run's way
// station the station, the ship's own pilot, the station's people and a passenger speak; a friendly squadron calls in at the hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
#include "game/control/topbar/TopBarSpeakerCrewMember.h"
#include "game/control/topbar/TopBarSpeakerTaggableGeneric.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/spawners/FriendlyShipSpawner.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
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

    // What the bar showed of one line, and what was marked as speaking while it showed.
    struct Shown {
        std::u16string title;
        engine::Texture* portrait = nullptr;
        int priority = 0;
        bool marked = false;
    };
    // Steps the run, keeping each line the bar showed by its text, in the order first shown;
    // `marked` answers, each frame, whether the line's speaker is marked in the world.
    std::vector<std::pair<std::u16string, Shown>> Watch(float seconds, const std::function<bool()>& marked) {
        std::vector<std::pair<std::u16string, Shown>> seen;
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            runtime.Step(kFrame);
            const TopBarInfoQueue* bar = TopBarInfoQueue::Instance();
            const TopBarInfoDisplayer* display = bar->GetCurrentlySpawnedDisplay();
            const TopBarRequest* request = bar->GetCurrentlyShownRequest();
            if (!display || !request) continue;
            const std::u16string text = TextOf(display->m_textMesh);
            if (seen.empty() || seen.back().first != text) seen.push_back({text, {}});
            Shown& line = seen.back().second;
            line.title = TextOf(display->m_titleText);
            line.portrait = PortraitOf(*display);
            line.priority = request->m_priority;
            line.marked = line.marked || marked();
        }
        return seen;
    }
    static const Shown* Find(const std::vector<std::pair<std::u16string, Shown>>& seen, const std::u16string& text,
                             size_t* index = nullptr) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].first == text) {
                if (index) *index = i;
                return &seen[i].second;
            }
        return nullptr;
    }
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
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

// The ferry run's way station on the first arrival: the station hails from its beacon, its
// dockmaster and a dock hand answer and a passenger thanks the crew, each named and with a face;
// the beacon is marked while the station or the dock hand speaks, the passenger while it does,
// and nothing while the dockmaster does.
TEST_F(MissionTopBar, AtTheWayStationTheStationItsPeopleAndAPassengerSpeakWithTheirNamesAndFaces) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M06"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_FALSE(PassengerSpawner::Instance()->GetAllPassengers().empty());
    const engine::Handle<CharacterAvatar> rider = PassengerSpawner::Instance()->GetAllPassengers().front();
    JumpTo(MissionManager::Instance()->GetCurrentMission()->GetTargetArea());
    runtime.Step(kFrame);
    const auto* station = runtime.FindObjectOfType<TopBarSpeakerTaggableGeneric>();
    ASSERT_NE(station, nullptr) << "the way station's voices come with the area";
    const engine::Handle<TaggableItem> beacon = station->m_taggableItem;
    ASSERT_NE(beacon.Get(), nullptr);
    // The conversation names the pilot by role; the spawned member answers under their own name.
    auto* crewLine = runtime.FindObjectOfType<TopBarSpeakerCrewMember>();
    ASSERT_NE(crewLine, nullptr);
    CharacterAvatar* pilot = crewLine->GetMember();
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->GetCrewMemberData()->GetRolePrimary()->GetRoleType(), "CrewRole_Captain");
    const std::u16string pilotName = engine::Utf16::FromUtf8(pilot->GetCrewMemberData()->GetFullName());
    engine::Texture* pilotFace = pilot->GetGameObject().GetComponent<TopBarSpeakerAvatar>()->GetTexture();
    ASSERT_NE(pilotFace, nullptr);
    const auto seen = Watch(34.0f, [&] {
        const TopBarRequest* shown = TopBarInfoQueue::Instance()->GetCurrentlyShownRequest();
        const std::u16string title = shown && shown->m_titleName ? shown->m_titleName->GetString() : u"";
        if (title == u"Odalys Venn")
            return rider->GetInMissionController()->IsMarkedAsSpeaking() && !beacon->IsSpeaking();
        return beacon->IsSpeaking();
    });

    struct Line {
        const char16_t* text;
        std::u16string speaker;
        bool marked;
    };
    const Line lines[] = {
        {u"Orrin Way Station to incoming ship: you are cleared for the passenger pad.", u"Orrin Way Station", true},
        {u"Copy, Orrin. Bringing her down on the passenger pad.", pilotName, false},
        {u"Three for the outbound shuttle? Set down and we'll walk them across.", u"Dockmaster Ysolde Marr", false},
        {u"Ramp's out on pad two. Mind the step, folks.", u"Tomas Brel", true},
        {u"Is that Orrin already? Thank you, captain, a smooth ride.", u"Odalys Venn", true},
    };
    size_t last = 0;
    std::vector<engine::Texture*> faces;
    for (const Line& line : lines) {
        size_t at = 0;
        const Shown* shown = Find(seen, line.text, &at);
        ASSERT_NE(shown, nullptr) << engine::Utf16::ToUtf8(line.speaker) << " never spoke";
        EXPECT_EQ(shown->title, line.speaker);
        EXPECT_NE(shown->portrait, nullptr) << engine::Utf16::ToUtf8(line.speaker);
        EXPECT_EQ(shown->marked, line.marked) << engine::Utf16::ToUtf8(line.speaker) << ": the speaking mark";
        EXPECT_GE(at, last) << "the conversation keeps its order";
        last = at;
        faces.push_back(shown->portrait);
    }
    ASSERT_NE(faces[0], nullptr);
    EXPECT_EQ(faces[0]->GetWidth(), 128) << "the station's own picture";
    EXPECT_EQ(faces[1], pilotFace) << "the pilot's pooled portrait, the one their crew card shows";
    EXPECT_NE(faces[2], faces[3]) << "the dockmaster and the dock hand have faces of their own";
    EXPECT_FALSE(beacon->IsSpeaking()) << "the marks go with the lines";
    EXPECT_FALSE(rider->GetInMissionController()->IsMarkedAsSpeaking());
    // With the pilot dead, another living member speaks the crew's lines.
    pilot->GetHealthState()->InstantIncapacitate(true);
    CharacterAvatar* standIn = crewLine->GetMember();
    ASSERT_NE(standIn, nullptr);
    EXPECT_NE(standIn, pilot);
    EXPECT_EQ(crewLine->GetName()->GetString(), engine::Utf16::FromUtf8(standIn->GetCrewMemberData()->GetFullName()));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The hold's drift: a friendly squadron meets the ship and one of its ships calls in under its
// callsign, with a face, below ordinary speech.
TEST_F(MissionTopBar, AtTheHoldAFriendlySquadronAppearsAndOneOfItsShipsCallsInByCallsign) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Hold"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(MissionManager::Instance()->GetCurrentMission()->GetTargetArea());
    const auto seen = Watch(8.0f, [] { return false; });
    const auto* squadron = runtime.FindObjectOfType<FriendlyShipSpawner>();
    ASSERT_NE(squadron, nullptr);
    std::vector<FriendlyShipSpeech*> voices;
    for (const auto& handle : squadron->GetAllShips())
        if (engine::GameObject* ship = handle.Get())
            if (auto* voice = ship->GetComponentInChildren<FriendlyShipSpeech>()) voices.push_back(voice);
    EXPECT_GE(voices.size(), 4u) << "three or four fighters and one or two cruisers";
    EXPECT_EQ(voices.size(), squadron->GetAllShips().size()) << "every ship of the squadron has a voice";

    FriendlyShipSpeech* caller = nullptr;
    const Shown* call = nullptr;
    for (FriendlyShipSpeech* voice : voices) {
        const std::u16string callsign = voice->GetCallsign()->GetString();
        EXPECT_NE(voice->GetCallsignIndexA(), -1);
        EXPECT_NE(voice->GetCallsignIndexB(), -1);
        if (const Shown* shown = Find(seen, callsign + u" here, joining the fight!")) {
            caller = voice;
            call = shown;
        }
    }
    ASSERT_NE(call, nullptr) << "no ship of the squadron called in";
    EXPECT_EQ(call->title, caller->GetName()->GetString());
    EXPECT_EQ(call->priority, FriendlyShipSpeech::c_speechPriority);
    EXPECT_NE(call->portrait, nullptr);
    // The hold mission is in no campaign yet, and the start-up says so: its only error line.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[SKIP MISSION] mission not found in campaign - debrief will not function!"});
}

}  // namespace
