/*
 * Drives one fire through an ordered tick in which growth, spread, air, looks, damage and a locked
 * door all read or change the same m_fireAmount. SetUp has to give the piece a square first,
 * because a tick without one does nothing. Calls that extinguish only lower the amount; the next
 * active tick finds it at or below zero and switches the piece to Removing. From then on a tick
 * only lets go of the door and counts the removal time, until the manager is asked to take the
 * fire off its square.
 */
#include "game/crew/fire/OnBoardFirePiece.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/ship/rooms/FireEffectController.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(OnBoardFirePiece);

// The two parts of an offset are added to m_gridX and m_gridZ, so a fire reaches the four edge
// neighbours and no diagonal one. m_randomOrder holds indexes into this table, so both must keep
// the same length.
OnBoardFirePiece::OnBoardFirePiece() : m_offsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}} {}

void OnBoardFirePiece::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_effectController", m_effectController);
    engine::Field(v, "m_fireIncreaseAmount", m_fireIncreaseAmount);
    engine::Field(v, "m_fireDecreaseOxygenSpeed", m_fireDecreaseOxygenSpeed);
    engine::Field(v, "m_timeToSpawnOtherFire", m_timeToSpawnOtherFire);
    engine::Field(v, "m_shipSystemsDamage", m_shipSystemsDamage);
    engine::Field(v, "m_fireInteractive", m_fireInteractive);
}

void OnBoardFirePiece::OnEnable() { UpdateList::RegisterUpdate(this); }

void OnBoardFirePiece::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // A piece parked in the pool must not keep its door open.
    ReleaseDoor();
}

void OnBoardFirePiece::Tick() { TickFire(static_cast<float>(engine::Time::DeltaTime())); }

FireInteractive* OnBoardFirePiece::GetInteractiveItem() const { return m_fireInteractive.Get(); }

float OnBoardFirePiece::GetIntensity() const { return std::clamp(m_fireAmount, 0.0f, 1.0f); }

bool OnBoardFirePiece::PartExtinguish(float amount) {
    // Only the hit that takes it from burning to out counts: a piece that is already out stays
    // on its square for the removal time and would otherwise count on every later hit.
    const bool wasBurning = m_fireAmount > 0.0f;
    m_fireAmount -= amount;
    // A fire at 0.3 hit for 0.5 ends at -0.2 and returns true; a further hit returns false.
    // Landing exactly on zero is not counted, which matches TickFire, where a fire at zero may
    // still grow.
    return wasBurning && m_fireAmount < 0.0f;
}

// Resets what a pooled piece carries over from its last use. The amount starts at zero rather than
// below it, because TickFire lets only an amount of zero or more grow.
void OnBoardFirePiece::SetUp(OnBoardFireManager* manager, ShipGridSquare* square, int32_t level) {
    m_manager = manager;
    m_fireLevel = level;
    m_gridSquare = square;
    m_fireAmount = 0.0f;
    m_removalTimer = 0.0f;
    m_secondarySpawnTimer = 0.0f;
    m_state = State::Active;
    if (m_effectController) m_effectController->SetState(FireEffectController::State::Smouldering);
    // Fisher-Yates on the shared source: a random comparator handed to a sort is undefined.
    for (int32_t i = static_cast<int32_t>(m_randomOrder.size()) - 1; i > 0; --i)
        std::swap(m_randomOrder[i], m_randomOrder[engine::SharedRandom::Range(0, i + 1)]);
    ReleaseDoor();
    if (m_fireInteractive) m_fireInteractive->m_firePiece = this;
}

// May be called repeatedly: the flag lets each RequestOpen be answered by at most one
// RequestOpenFinished. If the door no longer exists, only the piece's own record is cleared.
void OnBoardFirePiece::ReleaseDoor() {
    if (m_isDoorOpenRequested) {
        if (auto* door = dynamic_cast<ShipOpenableDoor*>(m_requestedDoor.Get())) door->RequestOpenFinished();
    }
    m_isDoorOpenRequested = false;
    m_requestedDoor.Reset();
}

// Reached at most once per set-up, since TickFire returns early while Removing, so the statistic
// cannot be raised twice. The piece keeps its square until the removal timer has run.
void OnBoardFirePiece::GoOut(bool countAsExtinguished) {
    m_state = State::Removing;
    if (m_effectController) m_effectController->SetState(FireEffectController::State::Extinguished);
    if (countAsExtinguished && m_manager) m_manager->RaiseUserStatistic(OnBoardFireManager::c_statFiresExtinguished);
}

void OnBoardFirePiece::TickFire(float dt) {
    if (!m_gridSquare) return;
    ShipOpenableDoor* door = m_gridSquare->m_relatedDoor.Get();

    // 1. Door hold.
    if (m_state == State::Active && !m_isDoorOpenRequested && door) {
        door->RequestOpen();
        m_isDoorOpenRequested = true;
        m_requestedDoor = door;
    } else if (m_state == State::Removing && m_isDoorOpenRequested) {
        ReleaseDoor();
    }

    // 2. Clearing away.
    if (m_state == State::Removing) {
        m_removalTimer += dt;
        if (m_removalTimer > c_removalTime) {
            ReleaseDoor();
            if (OnBoardFireManager* manager = m_manager.Get())
                manager->RemoveFire(m_gridSquare->m_gridX, m_gridSquare->m_gridZ);
        }
        return;
    }

    // 3. Growth; only a full-strength fire builds up to spreading, later generations slower. A
    // fire already taken below zero (sprayed out) stays out rather than growing back, so the
    // hit that counted it as put out really did.
    if (m_fireAmount >= 0.0f) m_fireAmount += dt * m_fireIncreaseAmount;
    if (m_fireAmount > 1.0f) {
        m_fireAmount = 1.0f;
        // The divisor is the level held between 1 and 3. With a spawn time of 10 seconds, a level
        // 1 fire spreads after 10 seconds at full strength, level 2 after 20, and level 3 or
        // higher after 30.
        m_secondarySpawnTimer += dt / static_cast<float>(std::max(1, std::min(m_fireLevel, 3)));
    } else {
        // Time at full strength must be unbroken; a tick that does not push the amount past 1
        // starts the wait again.
        m_secondarySpawnTimer = 0.0f;
    }

    // 4. Spread.
    if (m_secondarySpawnTimer > m_timeToSpawnOtherFire && m_fireLevel != -1) {
        if (OnBoardFireManager* manager = m_manager.Get()) {
            // The first neighbour that accepts a fire ends the loop, so one wait yields at most
            // one new fire. The timer restarts even when all four refuse, so the next try comes
            // after another full wait.
            for (int32_t index : m_randomOrder) {
                const engine::Vector2Int o = m_offsets[static_cast<size_t>(index)];
                if (manager->SpawnFire(m_gridSquare->m_gridX + o.x, m_gridSquare->m_gridZ + o.y, m_fireLevel + 1))
                    break;
            }
        }
        m_secondarySpawnTimer = 0.0f;
    }

    // 5. Air.
    ShipRoomArea* room = m_gridSquare->m_relatedRoom.Get();
    ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
    const bool breached = air && air->IsBreached();
    if (breached) {
        // Tested before the amount is zeroed, so a fire already sprayed out is not credited to the
        // breach.
        if (m_fireAmount > 0.0f && m_manager)
            m_manager->RaiseUserStatistic(OnBoardFireManager::c_statFiresExtinguishedViaDecompression);
        m_fireAmount = 0.0f;
    } else if (air) {
        // With both rates at 0.5, half oxygen takes back 0.25 of the 0.5 gained per second, so the
        // fire still grows, at half pace.
        m_fireAmount -= (1.0f - air->GetRoomOxygenNormalised()) * m_fireDecreaseOxygenSpeed * dt;
    }

    // 6. Out, or its looks.
    if (m_fireAmount <= 0.0f) {
        // A breach has already raised its own statistic above, so it is left out of the general
        // count.
        GoOut(!breached);
    } else if (m_effectController) {
        m_effectController->SetState(m_fireAmount > 0.5f ? FireEffectController::State::Burning
                                                         : FireEffectController::State::Smouldering);
    }

    // 7. Damage to the ship's parts on the square.
    DamageSquare(dt);

    // 8. A door locked shut (a purge) smothers it.
    if (m_state == State::Active && door && door->IsLocked()) {
        m_fireAmount = 0.0f;
        GoOut(true);
    }
}

void OnBoardFirePiece::DamageSquare(float dt) {
    // Damage follows the fire's strength: at a rate of 8, a full fire deals 8 per second and one
    // at 0.5 deals 4. A fire that just went out has an amount of zero or less and returns on the
    // next line.
    const float amount = m_shipSystemsDamage * dt * m_fireAmount;
    if (amount <= 0.0f) return;
    DamageInformation di;
    di.m_damageSource = DamageSource::Fire;
    const engine::Vector3 position = GetTransform().GetPosition();
    for (const auto& receiver : m_gridSquare->m_damageableColliders) {
        engine::Component* c = receiver.Get();
        if (!c) continue;
        auto* health = dynamic_cast<ShipSystemHealth*>(c);
        // The receiver need not be the health component itself, so its object and the parents are
        // searched as well.
        if (!health) health = c->GetGameObject().GetComponentInParent<ShipSystemHealth>();
        if (health) health->OnDamage(di, amount, position, engine::Vector3(0, 1, 0), true);
    }
}
