// Brings one batch of legendary looks into the game at start-up: the catalogue loader hands it to
// the appearance catalogue, which keeps the looks per batch for the legendary crew factory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"

class CrewMemberDataAsset;

class CrewMemberDataLegendaryAppearance : public CatalogueAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    // Each look, in array order, with this batch.
    void AddToCatalogue() override;

    int32_t GetBatch() const { return m_batch; }
    const std::vector<CrewMemberDataAsset*>& GetAppearances() const { return m_appearances; }

private:
    int32_t m_batch = 0;
    std::vector<CrewMemberDataAsset*> m_appearances;
};
