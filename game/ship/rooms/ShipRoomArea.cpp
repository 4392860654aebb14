/*
 * Answers where a room is, what light falls in it and whether a point lies in it. The light
 * queries share GetColourSource, which picks the ship's own lighting or the away-team group on
 * every call, so flipping m_useAwayTeamLighting shows at the next query. ContainsPoint works on
 * the colliders that Awake gathered.
 */
#include "game/ship/rooms/ShipRoomArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLighting.h"

VX_REGISTER_COMPONENT(ShipRoomArea);

void ShipRoomArea::ShipRoomConnection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_doors", m_doors);
    engine::Field(v, "m_toRoom", m_toRoom);
}

// Gathered once, so a collider added to the object later does not count towards the room.
void ShipRoomArea::Awake() {
    std::vector<engine::Collider*> colliders;
    GetGameObject().GetComponents(colliders);
    m_roomColliders.assign(colliders.begin(), colliders.end());
}

void ShipRoomArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lighting", m_lighting);
    engine::Field(v, "m_atmosphere", m_atmosphere);
    engine::Field(v, "m_connections", m_connections);
    engine::Field(v, "m_externalDoors", m_externalDoors);
    engine::Field(v, "m_roomPosition", m_roomPosition);
    engine::Field(v, "m_isCorridor", m_isCorridor);
    engine::Field(v, "m_useAwayTeamLighting", m_useAwayTeamLighting);
    engine::Field(v, "m_awayTeamLighting", m_awayTeamLighting);
}

engine::Vector3 ShipRoomArea::GetRoomPosition() const {
    if (engine::Transform* t = m_roomPosition.Get()) return t->GetPosition();
    return GetTransform().GetPosition();
}

const RoomLightingColours* ShipRoomArea::GetColourSource() const {
    // With the flag set there is no falling back to the ship's lighting: a missing group, or a
    // component without the interface, gives null and so the default colours.
    if (m_useAwayTeamLighting) return dynamic_cast<const RoomLightingColours*>(m_awayTeamLighting.Get());
    return m_lighting.Get();
}

// A room without lighting wired answers plain white light and no shadow tint rather than failing
// every character that stands in it.
engine::Color ShipRoomArea::GetEmissiveLighting() const {
    const RoomLightingColours* source = GetColourSource();
    return source ? source->GetCurrentCharacterRim() : engine::Color::White;
}

engine::Color ShipRoomArea::GetHighlightLighting() const {
    const RoomLightingColours* source = GetColourSource();
    return source ? source->GetCurrentHighlight() : engine::Color::White;
}

engine::Color ShipRoomArea::GetShadowLighting() const {
    const RoomLightingColours* source = GetColourSource();
    return source ? source->GetCurrentShadow() : engine::Color::Black;
}

bool ShipRoomArea::ContainsPoint(const engine::Vector3& worldPosition) const {
    // Tests bounds rather than exact shapes, so a point just outside a slanted collider can still
    // count as inside.
    for (const auto& handle : m_roomColliders)
        if (const engine::Collider* c = handle.Get(); c && c->GetBounds().Contains(worldPosition)) return true;
    return false;
}
