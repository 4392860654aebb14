// A room's air: its capacity in the ship's air units (the summed diagonals of the room's collider
// bounds), what is left, and the breaches that reached it in the last air update.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class BreachPoint;
class ShipRoomArea;

class ShipRoomAtmosphere : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { EnsureVolume(); }

    // Adds the capacity of the room's colliders once; the room starts full.
    void EnsureVolume();
    ShipRoomArea* GetRoom() const;

    bool IsBreached() const { return !m_breaches.empty(); }
    // Things in the room are pulled towards GetPullToPosition while this holds.
    bool IsPurgingObjects() const { return IsBreached() && m_roomVolumeRemaining > 0.0f; }
    float GetRoomOxygenNormalised() const { return m_roomVolume > 0.0f ? m_roomVolumeRemaining / m_roomVolume : 0.0f; }
    float GetCurrentRoomVolume() const { return m_roomVolumeRemaining; }
    float GetMaximumRoomVolume() const { return m_roomVolume; }
    const std::vector<std::shared_ptr<BreachPoint>>& GetBreaches() const { return m_breaches; }
    void SetCurrentRoomVolume(float value) { m_roomVolumeRemaining = value; }
    void RegisterBreach(std::shared_ptr<BreachPoint> breach) { m_breaches.push_back(std::move(breach)); }
    void ClearBreaches() { m_breaches.clear(); }
    // Asked only while breached; the thing's own position when no breach is listed.
    engine::Vector3 GetPullToPosition(const engine::Vector3& position) const;

    engine::Handle<ShipRoomArea> m_room;
    std::vector<std::shared_ptr<BreachPoint>> m_breaches;
    float m_roomVolume = 0.0f;
    float m_roomVolumeRemaining = 0.0f;

private:
    bool m_volumeAdded = false;
};
