/*
 * A group of three slots is checked for the fonts it lists, the textures it writes and the moments
 * it writes them. The prompt family is shared state outside the group, so the fixture sets it to 0
 * before and after each test. Fonts and textures are compared by pointer, which is why each role
 * has its own object.
 */
#include "game/interface/localisation/FontGroup.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

using Choice = FontGroup::FontChoice;

engine::Texture* Slot(const engine::Material& m, int slot) {
    return m.GetTexture(engine::Material::PropertyToID("_Font" + std::to_string(slot)));
}

class FontGroupTest : public ::testing::Test {
protected:
    // The slots cover three situations: a font for every family, fonts for some families only, and
    // no font at all.
    void SetUp() override {
        FontPromptFamily::Set(0);
        Choice text;
        text.m_fontDefault = body.get();
        Choice buttons;
        buttons.m_fontSteamButtons = steam.get();
        buttons.m_fontXboxButtons = xbox.get();
        buttons.m_fontPS4JButtons = ps4j.get();
        group.SetFonts({text, buttons, Choice{}});
        group.SetMaterialBase(&material);
    }
    void TearDown() override { FontPromptFamily::Set(0); }

    std::unique_ptr<engine::Font> body = LocalisationTestWorld::MakeFont(u"a");
    std::unique_ptr<engine::Font> steam = LocalisationTestWorld::MakeFont(u"s");
    std::unique_ptr<engine::Font> xbox = LocalisationTestWorld::MakeFont(u"x");
    std::unique_ptr<engine::Font> ps4j = LocalisationTestWorld::MakeFont(u"p");
    engine::Material material;
    FontGroup group;
};

TEST_F(FontGroupTest, ListsChooseTheDefaultFontOrTheFamilysButtonFont) {
    const auto& steamList = group.GetFontList(0);
    EXPECT_EQ(steamList, (std::vector<engine::Font*>{body.get(), steam.get(), nullptr}));
    EXPECT_EQ(group.GetFontList(2), (std::vector<engine::Font*>{body.get(), xbox.get(), nullptr}));
    EXPECT_EQ(group.GetFontList(1), (std::vector<engine::Font*>{body.get(), nullptr, nullptr}))
        << "PS4J is never chosen";
    EXPECT_EQ(group.GetFontList(7), (std::vector<engine::Font*>{body.get(), nullptr, nullptr}));
    // Comparing addresses shows that the first list was reused, and that the requests for families
    // 2, 1 and 7 in between did not move it.
    EXPECT_EQ(&group.GetFontList(0), &steamList) << "built once per family";
}

TEST_F(FontGroupTest, UpdatingTheMaterialSetsOneAtlasPerFontAndNoMore) {
    engine::Texture untouched;
    // The group has three slots, so these three lie beyond its list and must keep the marker
    // texture. Slot 2 is inside the list but empty, so it is set to null instead.
    for (int slot = 3; slot < 6; ++slot)
        material.SetTexture(engine::Material::PropertyToID("_Font" + std::to_string(slot)), &untouched);
    group.UpdateMaterialForPlatform(2);
    EXPECT_EQ(Slot(material, 0), body->GetAtlasTexture());
    EXPECT_EQ(Slot(material, 1), xbox->GetAtlasTexture());
    EXPECT_EQ(Slot(material, 2), nullptr);
    for (int slot = 3; slot < 6; ++slot) EXPECT_EQ(Slot(material, slot), &untouched) << slot;
}

TEST_F(FontGroupTest, TheSharedMaterialIsSetUpOncePerRunAndOnEveryFamilyChange) {
    EXPECT_EQ(group.GetSharedMaterial(), &material);
    EXPECT_EQ(Slot(material, 1), steam->GetAtlasTexture());
    engine::Texture marker;
    // The marker makes a rewrite visible: it survives a call with the family unchanged, and gives
    // way to the family 2 atlas after the switch.
    material.SetTexture(engine::Material::PropertyToID("_Font1"), &marker);
    group.GetSharedMaterial();
    EXPECT_EQ(Slot(material, 1), &marker) << "no family change: not set again";
    FontPromptFamily::Set(2);
    group.GetSharedMaterial();
    EXPECT_EQ(Slot(material, 1), xbox->GetAtlasTexture());
    EXPECT_EQ(group.GetLastFontPlatform(), 2);

    FontGroup fresh;  // a group whose stored family is current is still set up on its first use
    fresh.SetFonts({Choice{}, [&] {
                        Choice c;
                        c.m_fontXboxButtons = xbox.get();
                        return c;
                    }()});
    engine::Material other;
    fresh.SetMaterialBase(&other);
    // Family 0 equals the new group's initial m_lastFontPlatform, so the comparison of families
    // alone would skip the setup. The group has no font for family 0 in slot 1, hence the expected
    // null.
    FontPromptFamily::Set(0);
    fresh.GetSharedMaterial();
    EXPECT_EQ(Slot(other, 1), nullptr);
}

}  // namespace
