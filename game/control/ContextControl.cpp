#include "game/control/ContextControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ship/ShipSystems.h"

VX_REGISTER_COMPONENT(ContextControl);

void ContextControl::Awake() { QuickFindSingleton(this); }

void ContextControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_main2DUICamera", m_main2DUICamera);
    engine::Field(v, "m_shipSpawner", m_shipSpawner);
}

PlayerShipSource* ContextControl::GetShipSpawner() const { return dynamic_cast<PlayerShipSource*>(m_shipSpawner.Get()); }

engine::GameObject* ContextControl::GetPlayerShipSystemsObject() const {
    PlayerShipSource* spawner = GetShipSpawner();
    ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? &ship->GetGameObject() : nullptr;
}

namespace {
MissionInputState* FindHub() { return ContextControl::InstanceDontFetch(); }
const bool s_finderInstalled = (MissionInputState::SetFinder(&FindHub), true);
const MissionWorldView* FindWorldView() { return ContextControl::InstanceDontFetch(); }
const bool s_worldViewFinderInstalled = (MissionWorldView::SetFinder(&FindWorldView), true);
}  // namespace
