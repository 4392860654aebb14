/*
 * Checks the two notions of identity among design assets: catalogue items compare by identifier
 * name, comparable assets by the name they had when first asked. The equality, hashing and null
 * rules are tried on small local types.
 */
#include "game/frame/content/CatalogueAsset.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/content/Asset.h"
#include "game/frame/content/ComparableAsset.h"

namespace {

class NamedItem : public CatalogueAsset {
public:
    explicit NamedItem(std::string id) : m_id(std::move(id)) {}
    std::string GetIdentifierName() const override { return m_id; }
    void AddToCatalogue() override {}

private:
    std::string m_id;
};

class Area : public ComparableAsset {};

TEST(CatalogueAssetTest, ItemsWithTheSameIdentifierNameAreOneItem) {
    NamedItem a("CrewRole_Engineer"), b("CrewRole_Engineer"), c("CrewRole_Captain");
    // Different object names show that only the identifier name counts.
    a.SetName("asset one");
    b.SetName("asset two");
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(CatalogueAsset::AreEqual(&a, &b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(CatalogueAsset::AreEqual(&a, &c));

    // The set holds only a's address, yet b is found, because hash and equality both go by
    // identifier name.
    std::unordered_set<const CatalogueAsset*, CatalogueAsset::Hash, CatalogueAsset::Equal> set{&a};
    EXPECT_EQ(set.count(&b), 1u);
    EXPECT_EQ(set.count(&c), 0u);
}

TEST(CatalogueAssetTest, NothingEqualsOnlyNothing) {
    NamedItem a("GameMode_DLC1");
    engine::TextAsset text;
    // Same name but another type, so it is the type check that makes Equals fail.
    text.SetName("GameMode_DLC1");
    EXPECT_TRUE(CatalogueAsset::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(CatalogueAsset::AreEqual(&a, nullptr));
    EXPECT_FALSE(CatalogueAsset::AreEqual(nullptr, &a));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.Equals(&text));
}

TEST(ComparableAssetTest, KeepsTheNameItHadWhenFirstAsked) {
    Area a, b;
    a.SetName("Area_Nebula");
    b.SetName("Area_Nebula");
    EXPECT_TRUE(ComparableAsset::AreEqual(&a, &b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    // The comparison above already fixed the name, so renaming now changes neither identity nor
    // equality.
    a.SetName("Area_Renamed");
    EXPECT_EQ(a.GetIdentifierName(), "Area_Nebula");
    EXPECT_TRUE(a.Equals(&b));

    Area fresh;
    fresh.SetName("Area_Late");
    // Nothing has asked for the identifier yet, so the last name set is the one kept.
    fresh.SetName("Area_Later");
    EXPECT_EQ(fresh.GetIdentifierName(), "Area_Later");
    EXPECT_FALSE(ComparableAsset::AreEqual(&fresh, &a));
    EXPECT_FALSE(ComparableAsset::AreEqual(&fresh, nullptr));
    EXPECT_TRUE(ComparableAsset::AreEqual(nullptr, nullptr));
}

TEST(ComparableAssetTest, CachesItsInstanceId) {
    Area a;
    EXPECT_NE(a.GetCachedObjectId(), 0);
    EXPECT_EQ(a.GetCachedObjectId(), a.GetInstanceID());
}

TEST(ComparableAssetTest, IsNeverEqualToACatalogueItem) {
    Area area;
    area.SetName("Same");
    NamedItem item("Same");
    EXPECT_FALSE(area.Equals(&item));
    EXPECT_FALSE(item.Equals(&area));
}

}  // namespace
