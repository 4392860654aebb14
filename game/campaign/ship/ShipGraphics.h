// Puts a whole ship record on a model of the player ship (the hub's dock, the photo booths): its
// livery, and each slot's item through the model's system references. A photo booth leaves the
// references marked to be ignored alone and moves every spawned part onto its own layer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SetShipLiveryTexture;
class ShipUpgradeData;
class ShipUpgradeSystemReference;

class ShipGraphics : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OverrideWith(const ShipUpgradeData& upgradeData, bool isPhotobooth, int photoBoothLayer);
    void RefreshShaderOnly(const ShipUpgradeData& sud);
    const std::vector<engine::Handle<ShipUpgradeSystemReference>>& GetReferences() const { return m_refs; }
    // True while its livery picture (drawn a frame after it is asked for) or a fitted part is
    // still on its way: a photo of the model waits for both.
    bool IsStillDressing() const;

    engine::Handle<SetShipLiveryTexture> m_livery;
    engine::Handle<engine::GameObject> m_disableIfPhotobooth;

private:
    void CollectReferences();
    void ApplyBoothLayer();

    std::vector<engine::Handle<ShipUpgradeSystemReference>> m_refs;
    bool m_collected = false;
    bool m_subscribed = false;
    int m_boothLayer = -1;
};
