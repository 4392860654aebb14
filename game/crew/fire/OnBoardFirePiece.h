// One fire on one square of the tactical grid: it grows to full strength, spreads to a neighbour
// after burning fully for a while, chokes without air, goes out at once in a breached room or
// behind a door locked shut, holds its square's door open while it burns and burns the ship's
// parts on its square. Taken from the fire manager's pool and given back to it once cleared away.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/rooms/IFire.h"

class FireEffectController;
class FireInteractive;
class OnBoardFireManager;
struct ShipGridSquare;

class OnBoardFirePiece : public IFire, public UpdateList::ManualUpdateable {
public:
    enum class State : int32_t { Active = 0, Removing = 1 };
    static constexpr float c_removalTime = 2.0f;

    OnBoardFirePiece();
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;
    // One tick of `dt` scaled seconds.
    void TickFire(float dt);

    void SetUp(OnBoardFireManager* manager, ShipGridSquare* square, int32_t level);

    bool IsOnFire() const override { return m_fireAmount > 0.0f; }
    bool PartExtinguish(float amount) override;
    void DoExtinguishImmediate() override { m_fireAmount = -1.0f; }
    bool CanDealDamage() const override { return m_fireAmount > 0.5f; }
    float GetIntensity() const override;

    FireInteractive* GetInteractiveItem() const;
    ShipGridSquare* GetGridSquare() const { return m_gridSquare; }
    State GetState() const { return m_state; }
    float GetFireAmount() const { return m_fireAmount; }
    int32_t GetFireLevel() const { return m_fireLevel; }
    const std::array<int32_t, 4>& GetRandomOrder() const { return m_randomOrder; }
    // Ends the door request it holds, if any (the manager clears pieces away through this too).
    void ReleaseDoor();

    engine::Handle<FireEffectController> m_effectController;
    float m_fireIncreaseAmount = 0.5f;
    float m_fireDecreaseOxygenSpeed = 0.5f;
    float m_timeToSpawnOtherFire = 10.0f;
    float m_shipSystemsDamage = 8.0f;
    engine::Handle<FireInteractive> m_fireInteractive;
    ShipGridSquare* m_gridSquare = nullptr;
    float m_fireAmount = 0.0f;
    State m_state = State::Active;
    float m_removalTimer = 0.0f;
    float m_secondarySpawnTimer = 0.0f;
    // The four spread directions, reshuffled on every set-up (a pooled piece keeps its last order).
    std::array<int32_t, 4> m_randomOrder{0, 1, 2, 3};
    int32_t m_fireLevel = 0;
    bool m_isDoorOpenRequested = false;
    const std::array<engine::Vector2Int, 4> m_offsets;

private:
    void GoOut(bool countAsExtinguished);
    void DamageSquare(float dt);
    engine::Handle<OnBoardFireManager> m_manager;
    // The door the request was made on, so it is ended on that door even if the square changes.
    engine::Handle<engine::Component> m_requestedDoor;
};
