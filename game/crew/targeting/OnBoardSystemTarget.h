// A ship system that boarders attack or hack. It is in the registry while its system health is
// targetable (and it may register at all); leaving the frame tick set when disabled stops the
// check but keeps the registration.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"

class IShipSystemHealth;
class InteractiveItem;
class NavMeshArea;
class ShipRoomArea;

class OnBoardSystemTarget : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void OnDestroy() override;
    void Tick() override;

    NavMeshArea* GetNavMeshArea() const;
    ShipRoomArea* GetRoom() const;
    bool CanHack() const { return m_canHack; }
    IShipSystemHealth* GetSystemHealth() const;
    bool IsTargetable() const;
    bool IsReactor() const { return m_isReactor; }
    bool IsConduit() const { return m_isConduit; }
    // Without an authored point, the target's own transform, remembered from the first request.
    engine::Transform* GetHackBeamTransform();
    bool IsRegistered() const { return m_isRegistered; }

    engine::Handle<IShipSystemHealth> m_systemHealth;
    engine::Handle<InteractiveItem> m_systemInteractive;
    bool m_shouldRegister = true;
    engine::Handle<engine::Transform> m_hackBeamTransform;
    bool m_canHack = true;
    bool m_canBeTargeted = true;
    engine::Handle<ShipRoomArea> m_relatedRoom;
    bool m_isConduit = false;
    bool m_isReactor = false;
    // The language key of the display name.
    std::string m_systemName;
    bool m_isRegistered = false;
};
