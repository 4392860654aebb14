// A non-player cruiser's own look: at start it builds a throw-away ship record (a new ship from the
// current layout with the non-player livery, the last colour group), optionally overlaid with fixed
// equipment and fixed colours, names it ("npcship_default_name_{0}" with a random 0 to 9, then a
// number 1 to 12) and puts the livery on the cruiser's livery materials. The record is never saved;
// its name counts one use in the campaign's list of ship names.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SetShipLiveryTexture;
class ShipUpgradeData;
class ShipUpgradeLayoutBase;
class ShipUpgradeLiveryBaseTextureColourGroup;

class NPCCruiserGraphics : public engine::Component {
public:
    NPCCruiserGraphics();
    ~NPCCruiserGraphics() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void SetUp();
    const ShipUpgradeData* GetShipUpgradeData() const { return m_shipUpgradeData.get(); }

    engine::Handle<SetShipLiveryTexture> m_livery;
    ShipUpgradeLayoutBase* m_setFromSpecification = nullptr;
    ShipUpgradeLiveryBaseTextureColourGroup* m_setColorGroup = nullptr;

private:
    std::unique_ptr<ShipUpgradeData> m_shipUpgradeData;
};
