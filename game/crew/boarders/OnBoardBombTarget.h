// A site on the ship where an android bomber may plant a bomb, and the system a bomb there would
// harm. In the registry while that system is targetable (a site without one always is).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/frame/core/UpdateList.h"

class CharacterAvatar;
class IShipSystemHealth;
class NavMeshArea;

class OnBoardBombTarget : public engine::Component, public UpdateList::ManualUpdateable {
public:
    static constexpr int MAX_ACTIVE_BOMBS_ALLOWED = 2;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void OnDestroy() override;
    void Tick() override;

    IShipSystemHealth* GetSystemHealthAffected() const;
    bool IsActive() const { return static_cast<bool>(m_bombAtSite); }
    bool IsTargetable() const;
    engine::Vector3 GetLocalPosition() const;
    // None without templates.
    const PoolTemplate* GetRandomValidBombPrefab() const;
    NavMeshArea* GetNavMeshArea() const;
    // The bomb (its own component) sets and clears itself here.
    void SetBombAtSite(engine::Component* bomb) { m_bombAtSite = bomb; }
    void SetIsBeingPlantingBy(CharacterAvatar* avatar);
    CharacterAvatar* GetIsBeingPlantedBy() const;
    bool IsRegistered() const { return m_isRegistered; }

    engine::Handle<IShipSystemHealth> m_systemHealthOptional;
    engine::Handle<NavMeshArea> m_navMeshArea;
    std::vector<PoolTemplate> m_validBombPrefabs;
    std::string m_systemName;
    engine::Handle<CharacterAvatar> m_bombBeingPlantedBy;
    bool m_isRegistered = false;
    engine::Handle<engine::Component> m_bombAtSite;
};
