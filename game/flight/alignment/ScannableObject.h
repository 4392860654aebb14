// Something in space the comms station can scan: tagged, the ship flies to within the scan
// distance of it and points at it, and the station may scan it. It is scanned once; until then it
// can be tagged. Its avoidance sphere is off while the scan runs.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/ship/comms/ICommsScannable.h"
#include "game/ship/systems/CachedInterface.h"

class ShipNavigationSystem;
class TaggableItem;
namespace engine {
class Transform;
}

class ScannableObject : public NavigationObject, public ICommsScannable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Tick() override;
    void StartNavigateUsing(ShipSystems& sns) override;

    void StartScanning() override;
    void SetScanned() override;
    engine::Vector3 GetScanPosition() const override { return GetNavigateTowardPosition(); }
    bool DirectScanBeamToAlignment() const override { return m_directScanBeamToAlignment; }
    engine::Vector3 GetAlignToPosition() const override;
    engine::Vector3 GetNavigateTowardPosition() const override;

    engine::Transform& GetNavigateTowardNode() const;
    engine::Transform& GetAlignToNode() const;
    bool IsScanned() const { return m_isScanned; }
    engine::Component* GetLocator() const { return m_locator.Get(); }
    bool ShouldDirectScanBeamToAlignment() const { return m_directScanBeamToAlignment; }
    engine::Event<>& OnObjectScanned() { return m_onObjectScanned; }

    engine::Handle<TaggableItem> m_taggableItem;
    // The mission's locator of this object (the missions side's component).
    engine::Handle<engine::Component> m_locator;
    float m_scanDistance = 100.0f;
    std::string m_itemName;
    engine::Handle<engine::Component> m_softCollider;
    bool m_directScanBeamToAlignment = false;
    engine::Handle<engine::Transform> m_navigateToNode;
    engine::Handle<engine::Transform> m_alignToScanNode;
    bool m_isScanned = false;

private:
    void OnTagged();
    void SetSoftColliderOn(bool on);

    engine::Event<> m_onObjectScanned;
    engine::SubscriptionId m_tagSubscription = 0;
    engine::Handle<TaggableItem> m_subscribedItem;
    CachedInterface<const ShipNavigationSystem> m_navigationCast;  // read every tick
};
