// A group of backstory traits (a homeworld, a former trade, a habit, ...): its identifier saved in
// crew records, the language key of its title, and its traits as language keys. Chosen by weight:
// the square root of its trait count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/util/RandomWeighting.h"

class CrewMemberBackstoryGroupType : public CatalogueAsset, public RandomWeighting::IRandomWeighting {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return m_backstoryIdentifier; }
    // Registers with the backstory catalogue.
    void AddToCatalogue() override;
    float GetRandomWeighting() const override;

    // Uniform from the shared random source; empty for a group without traits.
    std::string GetRandomEntry() const;
    // The trait at the first draw of a generator seeded with `seed`, modulo the count.
    std::string GetRandomEntry(int32_t seed) const;
    bool ContainsString(const std::string& namedText) const;
    const std::string& GetNamedText() const { return m_namedText; }
    const std::string& GetPrefix() const { return m_prefix; }
    const std::vector<std::string>& GetAllItems() const { return m_allItems; }
    void SetAllItems(std::vector<std::string> items) { m_allItems = std::move(items); }

private:
    std::string m_backstoryIdentifier;
    std::string m_namedText;
    std::string m_prefix;
    std::vector<std::string> m_allItems;
};
