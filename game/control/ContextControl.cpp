#include "game/control/ContextControl.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ship/InteractiveItem.h"
#include "game/ship/InteractiveItemUser.h"
#include "game/ship/ShipSystems.h"

VX_REGISTER_COMPONENT(ContextControl);

ContextControl::~ContextControl() = default;

void ContextControl::Awake() { QuickFindSingleton(this); }

void ContextControl::RegisterInteractive(InteractiveItem& item) {
    for (const auto& known : m_interactives)
        if (known.Get() == &item) return;
    m_interactives.emplace_back(&item);
}

void ContextControl::RemoveInteractive(InteractiveItem& item) {
    std::erase_if(m_interactives,
                  [&](const engine::Handle<InteractiveItem>& known) { return !known || known.Get() == &item; });
}

InteractiveItemUser* ContextControl::GetRelevantInteractionCrewCharacter(const InteractiveItem&) {
    return GetSelectedCharacter();
}

InteractiveItemUser* ContextControl::GetSelectedCharacter() const {
    return dynamic_cast<InteractiveItemUser*>(m_currentlySelectedAvatar.Get());
}

void ContextControl::SelectCharacter(InteractiveItemUser* character) {
    if (character == nullptr) {
        DeselectActiveCharacter();
        return;
    }
    if (character == GetSelectedCharacter()) return;
    m_currentlySelectedAvatar = character;
    OnSelectCharacter.Invoke(character);
}

void ContextControl::DeselectActiveCharacter() {
    if (!m_currentlySelectedAvatar) return;
    OnDeselectCharacter.Invoke();
    m_currentlySelectedAvatar = {};
    HidePathPreview();
}

void ContextControl::ShowSecondPath(InteractiveItemUser&, const engine::Vector3&, NavMeshArea*,
                                    const engine::Vector3&) {
    m_secondPathShown = true;
}

void ContextControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_main2DUICamera", m_main2DUICamera);
    engine::Field(v, "m_shipSpawner", m_shipSpawner);
}

PlayerShipSource* ContextControl::GetShipSpawner() const {
    return dynamic_cast<PlayerShipSource*>(m_shipSpawner.Get());
}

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
ShipInteractionHub* FindShipHub() { return ContextControl::InstanceDontFetch(); }
const bool s_shipHubFinderInstalled = (ShipInteractionHub::SetFinder(&FindShipHub), true);
}  // namespace
