/*
 * Checks the blocking manager through its two outputs, the combined mask and the active state of
 * the seven scene objects. The fixture wires real game objects to the manager, and Objects() reads
 * them back as an array that can be compared in one step. A parameterised test covers each flag
 * alone, and the remaining ones cover stacking, records told apart by address, records kept by a
 * reader, and the case with no manager.
 */
#include "game/ship/blocking/GameFeatureBlockSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using Mask = GameFeatureBlockSettingsMask;

// The seven feature objects in the order Shown() reports them.
enum Obj { Tagging, Move, MoveInv, Camera, Select, Select2, Panels, ObjCount };
using Shown = std::array<bool, ObjCount>;
// The state with nothing blocked. The third entry is false because the inverse move object is
// hidden while movement is allowed.
constexpr Shown kClear = {true, true, false, true, true, true, true};

// The object and settings pointers are non-owning; the objects are created through the runtime,
// which has to outlive their use.
class FeatureBlocks : public ::testing::Test {
protected:
    FeatureBlocks() {
        settings = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
        for (int i = 0; i < ObjCount; ++i) objects[i] = runtime.CreateGameObject("Feature" + std::to_string(i));
        settings->m_blockTaggingObject = objects[Tagging];
        settings->m_blockCharacterMoveObject = objects[Move];
        settings->m_blockCharacterMoveInvObject = objects[MoveInv];
        settings->m_blockCameraControls = objects[Camera];
        settings->m_blockSelectCrew = objects[Select];
        settings->m_blockSelectCrew2 = objects[Select2];
        settings->m_blockPanelInteractions = objects[Panels];
    }
    Shown Objects() const {
        Shown shown{};
        for (int i = 0; i < ObjCount; ++i) shown[i] = objects[i]->GetActiveSelf();
        return shown;
    }
    bool TaggingBlocked() const { return settings->GetTutorialBlockSettingDetails()->m_blockTagging; }
    // Returns by value, so each caller gets its own record with its own address, which is what
    // pushing and popping go by.
    static Mask Tag() {
        Mask m;
        m.m_blockTagging = true;
        return m;
    }

    engine::Runtime runtime;
    GameFeatureBlockSettings* settings = nullptr;
    std::array<engine::GameObject*, ObjCount> objects{};
};

struct FlagCase {
    const char* name;
    // A pointer to member lets one test body set whichever flag the case names.
    bool Mask::*flag;
    Shown shown;  // the objects while only this flag is pushed
};

class EachFlag : public FeatureBlocks, public ::testing::WithParamInterface<FlagCase> {};

// Comparing the whole mask rather than one flag also catches a flag that leaks into another, or
// one that Combine leaves out.
TEST_P(EachFlag, SetsOnlyItsOwnFlagAndObjectsAndComesBackWhenPopped) {
    Mask mask;
    mask.*GetParam().flag = true;
    settings->PushSettings(mask);
    EXPECT_EQ(*settings->GetTutorialBlockSettingDetails(), mask);
    EXPECT_EQ(Objects(), GetParam().shown);
    settings->PopSettings(mask);
    EXPECT_EQ(*settings->GetTutorialBlockSettingDetails(), Mask{});
    EXPECT_EQ(Objects(), kClear);
}

// The four cases that expect kClear are flags that drive no scene object, so only the mask shows
// them. CharacterSelect hides two objects, and CharacterMove hides one and shows its inverse.
INSTANTIATE_TEST_SUITE_P(
    Flags, EachFlag,
    ::testing::Values(
        FlagCase{"UnreliableSystems", &Mask::m_blockUnreliableSystems, kClear},
        FlagCase{"CharacterMove", &Mask::m_blockCharacterMove, {true, false, true, true, true, true, true}},
        FlagCase{"PanelInteractions", &Mask::m_blockPanelInteractions, {true, true, false, true, true, true, false}},
        FlagCase{"Tagging", &Mask::m_blockTagging, {false, true, false, true, true, true, true}},
        FlagCase{"CCTV", &Mask::m_blockCCTV, kClear},
        FlagCase{"CameraMovement", &Mask::m_blockCameraMovement, {true, true, false, false, true, true, true}},
        FlagCase{"CharacterSelect", &Mask::m_blockCharacterSelect, {true, true, false, true, false, false, true}},
        FlagCase{"ExternalMovement", &Mask::m_blockExternalMovement, kClear},
        FlagCase{"EquipmentRacks", &Mask::m_blockEquipmentRacks, kClear}),
    [](const auto& info) { return std::string(info.param.name); });

// The objects are put into the opposite of the clear state first, so a refresh made too early
// would show.
TEST_F(FeatureBlocks, NothingIsAppliedBeforeTheFirstPushOrPop) {
    objects[MoveInv]->SetActive(true);
    objects[Tagging]->SetActive(false);
    EXPECT_EQ(*settings->GetTutorialBlockSettingDetails(), Mask{});
    EXPECT_TRUE(objects[MoveInv]->GetActiveSelf()) << "the authored state stands until a push or pop";
    EXPECT_FALSE(objects[Tagging]->GetActiveSelf());
}

// The second pop of the first record must not take the other one off, although their flags are
// equal.
TEST_F(FeatureBlocks, TwoHoldersBlockTaggingUntilBothHavePopped) {
    const Mask first = Tag(), second = Tag();  // equal flags, separate records
    settings->PushSettings(first);
    settings->PushSettings(second);
    settings->PopSettings(first);
    EXPECT_TRUE(TaggingBlocked());
    EXPECT_FALSE(objects[Tagging]->GetActiveSelf());
    settings->PopSettings(first);  // already gone: the other record still holds
    EXPECT_TRUE(TaggingBlocked());
    settings->PopSettings(second);
    EXPECT_FALSE(TaggingBlocked());
    EXPECT_EQ(Objects(), kClear);
}

// The stack goes from two entries to one to none, and tagging stays blocked until the last has
// gone.
TEST_F(FeatureBlocks, OneRecordPushedTwiceNeedsTwoPops) {
    const Mask mask = Tag();
    settings->PushSettings(mask);
    settings->PushSettings(mask);
    settings->PopSettings(mask);
    EXPECT_TRUE(TaggingBlocked());
    EXPECT_EQ(settings->GetStackSize(), 1u);
    settings->PopSettings(mask);
    EXPECT_FALSE(TaggingBlocked());
    EXPECT_EQ(settings->GetStackSize(), 0u);
}

// The pop finds no matching address but still refreshes, so both objects changed from outside
// return to what the held mask asks for: tagging hidden, camera shown.
TEST_F(FeatureBlocks, PoppingARecordNeverPushedRemovesNothingButReappliesTheObjects) {
    const Mask held = Tag(), stranger = Tag();
    settings->PushSettings(held);
    objects[Tagging]->SetActive(true);  // someone else showed it meanwhile
    objects[Camera]->SetActive(false);
    settings->PopSettings(stranger);
    EXPECT_EQ(settings->GetStackSize(), 1u);
    EXPECT_TRUE(TaggingBlocked());
    EXPECT_FALSE(objects[Tagging]->GetActiveSelf());
    EXPECT_TRUE(objects[Camera]->GetActiveSelf());
}

// A refresh replaces the shared record instead of editing it, so the pointer taken before the push
// still reads the old flags.
TEST_F(FeatureBlocks, AReaderAskingEachTimeSeesLaterPushesAndAKeptRecordDoesNot) {
    const GameFeatureBlockSettings::MaskPtr kept = settings->GetTutorialBlockSettingDetails();
    Mask racks;
    racks.m_blockEquipmentRacks = true;
    settings->PushSettings(racks);
    EXPECT_FALSE(kept->m_blockEquipmentRacks);
    EXPECT_TRUE(settings->GetTutorialBlockSettingDetails()->m_blockEquipmentRacks);
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockEquipmentRacks);
}

TEST_F(FeatureBlocks, FlagsOfSeveralRecordsCombine) {
    Mask a, b;
    a.m_blockTagging = true;
    b.m_blockCharacterMove = true;
    b.m_blockCCTV = true;
    settings->PushSettings(a);
    settings->PushSettings(b);
    Mask both = a;
    both.Combine(b);
    EXPECT_EQ(*settings->GetTutorialBlockSettingDetails(), both);
    // Tagging hides the first object, the move flag hides the second and shows the third, and the
    // CCTV flag touches none.
    EXPECT_EQ(Objects(), (Shown{false, false, true, true, true, true, true}));
}

// Uses no fixture, because the fixture would create a manager.
TEST(FeatureBlocksWithoutManager, NothingIsBlocked) {
    engine::Runtime runtime;
    EXPECT_EQ(GameFeatureBlockSettings::Current(), Mask{});
}

}  // namespace
