/*
 * Checks the livery and slot dressing on a small scene built by one fixture: override shaders and
 * their restoring, the choice of livery colours, what a photo booth skips and relayers, and the
 * look and name of a non-player cruiser. The tests change the fixture's record or a copy of it,
 * dress the model, then read back the materials and references. A last test, without the fixture,
 * covers how the material holder shares its copies.
 */
#include "game/campaign/ship/ShipGraphics.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/campaign/ship/NPCCruiserGraphics.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/campaign/ship/ShipLiveryColours.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/display/SharedMaterialHolder.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/TestFields.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

using Livery = ShipUpgradeEquippableLiveryCatalogueItem;

// A player ship model with two livery materials, a catalogue of five colour groups and two base
// textures (one with an override shader), and two slots, one of them left alone by photo booths.
class ShipGraphicsTest : public ::testing::Test {
protected:
    // Builds the catalogue first, then the materials, then the ship with its slots, and last the
    // record that the tests put on it.
    ShipGraphicsTest() {
        scene = runtime.CreateScene("Test");
        catalogue = runtime.CreateGameObject("Catalogue", scene)->AddComponent<ShipUpgradeEquippableCatalogue>();
        catalogue->SetMasterList(&list);
        for (int i = 0; i < 5; ++i) {
            // The red value tells the groups apart: group 0 has 0.1, group 2 has 0.3 and group 4
            // has 0.5. The second and third colours stay at their defaults, which the colour test
            // expects to be white.
            groups[i].m_color1 = engine::Color(0.1f * static_cast<float>(i + 1), 0, 0, 1);
            list.m_colourGroupItems.push_back(&groups[i]);
        }
        painted.SetName("Livery_Base_Painted");
        painted.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::BaseTexture;
        painted.m_texture = &paintedPicture;
        // Only this base texture has an override shader; switching from it to the plain one is
        // what makes the livery leave the override.
        painted.m_overrideShader = &liveryShader;
        plain.SetName("Livery_Base_Plain");
        plain.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::BaseTexture;
        plain.m_texture = &plainPicture;
        pod.SetName("Pod");
        pod.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::WeaponStationPod;
        list.m_allUpgradeItems = {&painted, &plain, &pod};

        for (size_t i = 0; i < materials.size(); ++i) {
            materials[i] = std::make_unique<engine::Material>();
            materials[i]->SetName("Livery" + std::to_string(i));
            // The livery colours go only into a material that has "_Color1", so the property must
            // exist before the ship is dressed.
            materials[i]->SetColor("_Color1", engine::Color::White);
            // Two different shaders, so that giving both materials the same remembered shader back
            // would show up as a failure.
            materials[i]->SetShader(&ownShaders[i]);
        }
        ship = runtime.CreateGameObject("Ship", scene);
        holder = ship->AddComponent<SharedMaterialHolder>();
        livery = ship->AddComponent<SetShipLiveryTexture>();
        livery->m_sharedMaterialHolder = holder;
        // The sources are listed here, while the livery writes to the holder's copies of them; the
        // tests read those through Copy.
        livery->m_materialsToUpdate = {materials[0].get(), materials[1].get()};
        livery->m_isPhotobooth = true;
        for (const char* name : {"Weapon01", "Weapon02"}) {
            // The slots are children of the ship, because ShipGraphics searches its own object's
            // children for references.
            engine::GameObject* slot = runtime.CreateGameObject(name, scene, ship);
            references.push_back(slot->AddComponent<ShipUpgradeSystemReference>());
            // The slot name is the key into the record: OverrideWith asks for the upgrade under
            // this name, so it must match the names given to SetUpgrade below.
            references.back()->m_upgradeSlotReference = name;
            references.back()->m_dontAutoSet = true;
        }
        references[1]->m_ignoreForPhotobooth = true;
        // Added after the slots: the references are collected just once, so a slot created after
        // that collection would never be dressed.
        graphics = ship->AddComponent<ShipGraphics>();
        graphics->m_livery = livery;
        record.SetUpgrade("BaseTexture", &painted, false);
        record.SetUpgrade("Weapon01", &pod, false);
        record.SetUpgrade("Weapon02", &pod, false);
    }
    // Asks the holder the livery uses, so this is the very copy the livery changed and not the
    // source material.
    engine::Material& Copy(size_t i) { return *holder->GetFor(materials[i].get()); }

    // Declared before the runtime, so it is constructed earlier and destroyed later, and covers
    // the runtime's whole life.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    ShipUpgradeEquippableMasterList list;
    ShipUpgradeEquippableCatalogue* catalogue = nullptr;
    std::array<ShipUpgradeLiveryBaseTextureColourGroup, 5> groups;
    Livery painted, plain;
    ShipUpgradeEquippableCatalogueItem pod;
    engine::Texture paintedPicture, plainPicture;
    engine::Shader liveryShader;
    std::array<engine::Shader, 2> ownShaders;
    std::array<std::unique_ptr<engine::Material>, 2> materials;
    engine::GameObject* ship = nullptr;
    SharedMaterialHolder* holder = nullptr;
    SetShipLiveryTexture* livery = nullptr;
    std::vector<ShipUpgradeSystemReference*> references;
    ShipGraphics* graphics = nullptr;
    ShipUpgradeData record;
};

TEST_F(ShipGraphicsTest, LeavingAnOverrideShaderGivesEveryLiveryMaterialItsOwnShaderBack) {
    graphics->OverrideWith(record, false, 0);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Copy(i).GetShader(), &liveryShader);
        EXPECT_EQ(Copy(i).GetTexture("_Tex0"), &paintedPicture);
        EXPECT_EQ(materials[i]->GetShader(), &ownShaders[i]) << "the source material is left alone";
    }
    // The plain base texture has no override shader, so dressing again must take both copies out
    // of the shared shader and back to two different ones.
    record.SetUpgrade("BaseTexture", &plain, false);
    graphics->OverrideWith(record, false, 0);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Copy(i).GetShader(), &ownShaders[i]) << "material " << i;
        EXPECT_EQ(Copy(i).GetTexture("_Tex0"), &plainPicture);
    }
    EXPECT_FALSE(livery->IsShaderOverridden());
}

// Each case is checked twice: on the colours computed from the record, and on the material after
// the ship is dressed.
TEST_F(ShipGraphicsTest, TheLiveryColoursComeFromTheWrappedGroupOrTheRecordsOwnColours) {
    struct Case {
        // Heading and value pairs written to the record's "BaseTexture" slot. The first pair's
        // value also labels a failure message.
        std::vector<std::pair<std::string, std::string>> settings;
        std::array<engine::Color, 3> expected;
    };
    const engine::Color white = engine::Color::White;
    // With five groups, 7 wraps to 2 and -3 also wraps to 2 (-3 + 5), while text that is no number
    // counts as 0. In the last case the custom flag wins over selection 4: the first colour is
    // read as red, the second does not parse and the third is missing, so both stay white.
    const std::vector<Case> cases = {
        {{{"ColorSelection", "7"}}, {groups[2].m_color1, white, white}},
        {{{"ColorSelection", "-3"}}, {groups[2].m_color1, white, white}},
        {{{"ColorSelection", "many"}}, {groups[0].m_color1, white, white}},
        {{{"ColorSelection", "4"}, {"ColorCustom", "true"}, {"Color1", "#FF0000"}, {"Color2", "blue-ish"}},
         {engine::Color(1, 0, 0, 1), white, white}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that settings such as "ColorCustom" do not carry over
        // into the next one.
        ShipUpgradeData ship = record;
        for (const auto& [heading, value] : c.settings) ship.SetExtraInfo("BaseTexture", heading, value);
        const std::array<engine::Color, 3> colours = ShipLiveryColours::Get(ship);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(colours[i], c.expected[i]) << c.settings[0].second << " colour " << i;
        graphics->OverrideWith(ship, false, 0);
        // Reads the second material, which shows that the colours reach more than the first entry
        // of the list.
        EXPECT_EQ(Copy(1).GetColor("_Color1"), c.expected[0]);
    }
}

TEST_F(ShipGraphicsTest, ABoothLeavesIgnoredReferencesAloneAndPutsTheRestOnItsLayer) {
    ship->SetLayer(0);
    graphics->OverrideWith(record, true, 30);
    // The first slot takes the whole path: its item is set and its own object moves to layer 30,
    // as the fixture gives it no spawn nodes.
    EXPECT_EQ(references[0]->GetUpgrade(), &pod);
    EXPECT_EQ(references[0]->GetGameObject().GetLayer(), 30);
    // The ignored reference is passed over twice, once when items are set and once when layers are
    // applied; the layer check below covers the second.
    EXPECT_FALSE(references[1]->IsInitialised());
    EXPECT_EQ(references[1]->GetGameObject().GetLayer(), 0);

    // Outside a booth every reference takes its item.
    graphics->OverrideWith(record, false, 0);
    EXPECT_TRUE(references[1]->IsInitialised());
}

// A cruiser shows the last colour group, or its fixed group whatever its record drew, and is named
// from one of the ten name texts and a number from 1 to 12.
TEST_F(ShipGraphicsTest, ANonPlayerCruiserShowsTheLastGroupOrItsFixedOneUnderARandomName) {
    // The cruiser's record is drawn from the current game mode's upgrade layout, so a state, a
    // mode and a layout have to be in place before SetUp is called.
    auto* state = runtime.CreateGameObject("State", scene)->AddComponent<CurrentGameState>();
    TestFields fields;
    ShipUpgradeLayout layout;
    // The one slot defaults to the plain base texture by its item name, which is why the picture
    // checked at the end is the plain one.
    ASSERT_EQ(fields.Apply(layout, nlohmann::json::parse(R"({"m_shipUpgradeSlots": [
        {"m_slotReferenceName": "BaseTexture", "m_category": "BaseTexture", "m_defaultItemName": "Livery_Base_Plain"}]})")),
              "");
    GameMode mode;
    mode.SetName("GameMode_Test");
    // The layout gets a name in the field helper first, because the mode's field refers to it by
    // that name.
    fields.Name("layout", &layout);
    ASSERT_EQ(fields.Apply(mode, {{"m_shipUpgradeLayout", "layout"}}), "");
    state->AddGameMode(&mode);
    state->SetGameMode("GameMode_Test");

    engine::GameObject* cruiser = runtime.CreateGameObject("Cruiser", scene);
    auto* cruiserLivery = cruiser->AddComponent<SetShipLiveryTexture>();
    // The cruiser has a holder of its own, so its copies are separate from those of the fixture's
    // ship, though the source material is the same.
    cruiserLivery->m_sharedMaterialHolder = cruiser->AddComponent<SharedMaterialHolder>();
    cruiserLivery->m_materialsToUpdate = {materials[0].get()};
    cruiserLivery->m_isNPC = true;
    auto* looks = cruiser->AddComponent<NPCCruiserGraphics>();
    looks->m_livery = cruiserLivery;
    // The first pass has no fixed group and expects the last one, with red 0.5; the second fixes
    // group 1, with red 0.2. The cast gives both list entries one type, without which the loop's
    // list could not be deduced.
    for (ShipUpgradeLiveryBaseTextureColourGroup* fixed :
         {static_cast<ShipUpgradeLiveryBaseTextureColourGroup*>(nullptr), &groups[1]}) {
        looks->m_setColorGroup = fixed;
        // The name is random, so the set-up is repeated and each draw has to satisfy the checks.
        // This also shows that SetUp may be called again on the same cruiser.
        for (int i = 0; i < 10; ++i) {
            looks->SetUp();
            // Hides the fixture's record of the same name; from here to the end of the loop it
            // means the cruiser's own.
            const ShipUpgradeData* record = looks->GetShipUpgradeData();
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(ShipLiveryColours::Get(*record)[0], fixed ? fixed->m_color1 : groups[4].m_color1);
            const std::string name = record->GetShipName();
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the name begins with this prefix.
            ASSERT_EQ(name.rfind("npcship_default_name_", 0), 0u) << name;
            // The last blank parts the number from the name text: a name ending in " VII" leaves
            // "VII" to look up in the set.
            const size_t blank = name.rfind(' ');
            ASSERT_NE(blank, std::string::npos) << name;
            // 1 to 12, as Roman numerals where the language allows them (the default).
            const std::set<std::string> numbers{"I",   "II",   "III", "IV", "V",  "VI",
                                                "VII", "VIII", "IX",  "X",  "XI", "XII"};
            EXPECT_TRUE(numbers.count(name.substr(blank + 1))) << name;
        }
    }
    EXPECT_EQ(cruiserLivery->GetLiveryMaterials()[0]->GetTexture("_Tex0"), &plainPicture);
    EXPECT_EQ(cruiserLivery->GetLiveryMaterials()[0]->GetShader(), &ownShaders[0]) << "a cruiser keeps its shader";
}

// Copies are shared by material name and not by object, while a fixed pair hands out its given
// replacement instead of a copy.
TEST(SharedMaterialHolder, OneCopyPerMaterialNameNamedForTheCacheItJoined) {
    engine::Runtime runtime;
    auto* holder =
        runtime.CreateGameObject("Holder", runtime.CreateScene("Test"))->AddComponent<SharedMaterialHolder>();
    engine::Material hull, sameName, fixedIn, fixedOut;
    hull.SetName("Hull");
    // A separate object with the same name as the first, which must be given the copy already made
    // for it.
    sameName.SetName("Hull");
    fixedIn.SetName("Glass");
    // Listed before the first request, since the number at the end of a copy's name counts this
    // pair: the first copy gets 1 and not 0.
    holder->m_fixedMats.push_back({&fixedIn, &fixedOut});
    engine::Material* copy = holder->GetFor(&hull);
    ASSERT_NE(copy, &hull);
    EXPECT_EQ(copy->GetName(), "HullCACHED_MAT_1") << "after the one fixed pair";
    EXPECT_EQ(holder->GetFor(&sameName), copy);
    EXPECT_EQ(holder->GetFor(&fixedIn), &fixedOut);
    EXPECT_EQ(holder->GetFor(nullptr), nullptr);
}

}  // namespace
