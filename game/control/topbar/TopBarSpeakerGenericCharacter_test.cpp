/*
 * Checks the speakers that stand for scripted characters and things, both asked directly and
 * through a line on the bar. The fixture adds what a record and portrait need: the pool, a booth
 * that fills it on request, and a catalogue that starts without the passenger role. A test adds
 * the role, in the catalogue or as a mission's source, and gives the speaker a look; the speaker
 * then builds its record when first asked. The user count of the pool's entry shows whether a
 * portrait is counted once and given back.
 */
#include "game/control/topbar/TopBarSpeakerGenericCharacter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/text/Utf16.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/topbar/TopBarPassengerRole.h"
#include "game/control/topbar/TopBarSpeakerCharacterWithName.h"
#include "game/control/topbar/TopBarSpeakerTaggableGeneric.h"
#include "game/control/topbar/testing/TopBarTestWorld.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/crewdata/CrewPortraitBooth.h"
#include "game/frame/testing/TestFields.h"

namespace {

using OstervaineCommon::TexturePool;

// Stands in for the photo booth: it puts a texture into the pool within the call, so a portrait is
// there on the first request. Nothing is drawn into it, as the tests compare only pointers and
// user counts.
class InstantBooth final : public CrewPortraitBooth {
public:
    void RenderForCrewman(CrewMemberData& record) override {
        TexturePool* pool = TexturePool::Instance();
        // An owner that already has an entry keeps it, so a repeated request cannot replace a
        // texture in use.
        if (!pool->GetAssociatedTexture(record.GetPortraitOwner()))
            pool->AssociateRenderTexture(record.GetPortraitOwner(),
                                         std::make_unique<engine::RenderTexture>(128, 128, 16));
    }
};

// The mission's passenger role, as a passenger spawner answers it.
class MissionPassengers final : public engine::Component, public TopBarPassengerRole {
public:
    const CrewRoleTypeData* GetPassengerRole() const override { return role; }
    // While this is nullptr, Find goes on to the catalogue as if no mission were there.
    const CrewRoleTypeData* role = nullptr;
};

// The top bar's world with a texture pool, a portrait booth and the passenger role to build the
// characters' records from.
class CharacterSpeakers : public ::testing::Test {
protected:
    CharacterSpeakers() {
        engine::GameObject* services = w.runtime.CreateGameObject("CrewServices", w.scene);
        pool = services->AddComponent<TexturePool>();
        services->AddComponent<InstantBooth>();
        roles = services->AddComponent<CrewRoleCatalogue>();
        // Apply answers with an error text, so an empty result means that each field was found and
        // set.
        EXPECT_EQ(fields.Apply(passenger, {{"m_roleIdentifier", TopBarSpeakerGenericCharacter::c_roleIdentifier}}), "");
        EXPECT_EQ(fields.Apply(look, {{"m_firstName", "Ada"}, {"m_surname", "Quill"}}), "");
    }
    // Kept out of the constructor so that a test can begin without the role and add it part way.
    void AddPassengerRole() { roles->Add(&passenger); }
    template <typename T>
    T* Add(const char* name) {
        return w.runtime.CreateGameObject(name, w.scene)->AddComponent<T>();
    }
    int UsersOf(CrewMemberData& record) {
        auto entry = pool->GetAssociatedTexture(record.GetPortraitOwner());
        // -1 tells an owner with no pool entry from an entry that nobody uses, which gives 0.
        return entry ? entry->GetUsers() : -1;
    }

    topbar_test::TopBarTestWorld w;
    TestFields fields;
    TexturePool* pool = nullptr;
    CrewRoleCatalogue* roles = nullptr;
    CrewRoleTypeData passenger;
    CrewMemberDataAsset look;
};

TEST_F(CharacterSpeakers, APasserByHasItsLooksNameAndOneCountedPortraitAndMarksItsTagWhileSpeaking) {
    AddPassengerRole();
    auto* marker = Add<TaggableItem>("Marker");
    auto* speaker = Add<TopBarSpeakerGenericCharacter>("PasserBy");
    speaker->m_appearance = &look;
    speaker->m_tagMarker = marker;
    speaker->m_isFriendly = false;

    EXPECT_EQ(speaker->GetName()->GetString(), u"Ada Quill");
    engine::Texture* portrait = speaker->GetTexture();
    ASSERT_NE(portrait, nullptr);
    // The second request must return the held texture without adding a use; the count below checks
    // that.
    EXPECT_EQ(speaker->GetTexture(), portrait);
    CrewMemberData* record = speaker->GetCrewData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(UsersOf(*record), 1) << "asked twice, counted once";

    auto line = TopBarRequest::Speech(ProcessedString::Make(u"Over here!"), speaker, "", "JABBER", "", {}, false, false,
                                      0.0f, false);
    EXPECT_FALSE(line->m_isGoodGuy);
    w.queue->RegisterRequest(line);
    w.Run(0.5);
    EXPECT_EQ(w.ShownText(), u"Over here!");
    EXPECT_TRUE(marker->IsSpeaking());
    // 11.5 s in all takes the line past its expiry, so the queue itself ends the speech and clears
    // the mark.
    w.Run(11.0);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
    EXPECT_FALSE(marker->IsSpeaking()) << "the mark goes with the line";

    // Fetched before the speaker is destroyed, because its record, which names the owner, goes
    // with it. The entry held here can still be read afterwards.
    auto entry = pool->GetAssociatedTexture(record->GetPortraitOwner());
    w.runtime.DestroyImmediate(&speaker->GetGameObject());
    EXPECT_EQ(entry->GetUsers(), 0) << "the speaker's use ends with it";
}

TEST_F(CharacterSpeakers, ANamedCharacterIsAlwaysFriendlyAndKeepsTheNameItReadFirst) {
    AddPassengerRole();
    auto* speaker = Add<TopBarSpeakerCharacterWithName>("Named");
    speaker->m_appearance = &look;
    // Neither key needs a text: the test compares the returned pointers, so a second lookup would
    // show even if both gave the same words.
    speaker->m_fullName = "no_such_key";
    EXPECT_TRUE(speaker->IsFriendly());
    const ProcessedStringPtr name = speaker->GetName();
    speaker->m_fullName = "another_key";
    EXPECT_EQ(speaker->GetName(), name) << "read once and kept";
    ASSERT_NE(speaker->GetTexture(), nullptr);
    // Asked again only to show that the count below stays at one.
    speaker->GetTexture();
    EXPECT_EQ(UsersOf(*speaker->GetCrewData()), 1);
}

// A look without the passenger role, or no look at all: a line without a name or portrait, no fault.
TEST_F(CharacterSpeakers, WithoutTheRoleOrTheLookThereIsNoRecordAndNoPortrait) {
    auto* generic = Add<TopBarSpeakerGenericCharacter>("NoRole");
    generic->m_appearance = &look;
    auto* named = Add<TopBarSpeakerCharacterWithName>("NoLook");
    EXPECT_EQ(generic->GetCrewData(), nullptr);
    EXPECT_EQ(generic->GetTexture(), nullptr);
    EXPECT_EQ(generic->GetName()->GetString(), u"");
    // No marker was set, so both calls must pass without touching one.
    generic->SetSpeechStart();
    generic->SetSpeechFinish();
    // The role alone does not help the speaker that has no look, while the one with a look now
    // gets its record.
    AddPassengerRole();
    EXPECT_EQ(named->GetCrewData(), nullptr);
    EXPECT_EQ(named->GetTexture(), nullptr);
    EXPECT_NE(generic->GetCrewData(), nullptr) << "built once the role is there";
}

// The catalogue holds no passenger role in the game: the mission's passenger role makes the
// named and generic characters' records, and without a mission the catalogue's role still does.
TEST_F(CharacterSpeakers, TheMissionsPassengerRoleMakesTheCharactersWhenTheCatalogueHasNone) {
    // Being a TopBarPassengerRole in the scene is enough for Find to meet it; the catalogue is
    // still without the role here.
    auto* mission = Add<MissionPassengers>("Passengers");
    mission->role = &passenger;
    auto* named = Add<TopBarSpeakerCharacterWithName>("Named");
    named->m_appearance = &look;
    auto* generic = Add<TopBarSpeakerGenericCharacter>("Generic");
    generic->m_appearance = &look;
    ASSERT_NE(named->GetCrewData(), nullptr);
    EXPECT_EQ(named->GetCrewData()->GetRolePrimary()->GetRoleType(), TopBarPassengerRole::c_roleIdentifier);
    EXPECT_EQ(generic->GetName()->GetString(), u"Ada Quill");
    EXPECT_NE(generic->GetTexture(), nullptr);

    // Removing the mission's source leaves the catalogue as the only place to find the role.
    w.runtime.DestroyImmediate(&mission->GetGameObject());
    AddPassengerRole();
    // A new speaker is needed, since the two above keep the records they built from the mission's
    // role and would not look it up again.
    auto* later = Add<TopBarSpeakerGenericCharacter>("Later");
    later->m_appearance = &look;
    EXPECT_NE(later->GetCrewData(), nullptr) << "the catalogue's role without a mission";
}

TEST_F(CharacterSpeakers, AThingInSpaceShowsItsIconAndMarksItsTaggableWhileSpeaking) {
    auto* item = Add<TaggableItem>("Beacon");
    auto* speaker = Add<TopBarSpeakerTaggableGeneric>("BeaconVoice");
    speaker->m_taggableItem = item;
    speaker->m_icon = &w.portraitB;
    auto line = TopBarRequest::Speech(ProcessedString::Make(u"Signal."), speaker, "", "JABBER", "", {}, false, false,
                                      0.0f, false);
    EXPECT_FALSE(line->m_isGoodGuy) << "not friendly unless set";
    w.queue->RegisterRequest(line);
    w.Run(0.5);
    EXPECT_TRUE(item->IsSpeaking());
    // As with the passer-by, 11.5 s in all outlasts the line, and its end must clear the mark.
    w.Run(11.0);
    EXPECT_FALSE(item->IsSpeaking());

    // The speaker outlives its item here; both calls must cope with a handle whose object is gone.
    w.runtime.DestroyImmediate(&item->GetGameObject());
    speaker->SetSpeechStart();
    speaker->SetSpeechFinish();
}

}  // namespace
