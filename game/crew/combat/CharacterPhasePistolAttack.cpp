/*
 * Fires the pistol when the animation raises DoPistolAttackFire. Start settles which details to
 * use and makes sure the event is bound; the handler then reads the projectile type from those
 * details and hands it to OnBoardProjectileLauncher. A launched shot also feeds the zero gravity
 * kick shared with the rifle.
 */
#include "game/crew/combat/CharacterPhasePistolAttack.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/combat/CharacterRifleAttack.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPhasePistol.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(CharacterPhasePistolAttack);

// Walks from the avatar to its crew record, equipment, holster item and item details, giving null
// as soon as a link is absent. The casts do the type checks: a holster item of another kind ends
// as null too.
const CrewEquipmentHolsterItemPhasePistol* GetHolsterPhasePistol(CharacterAvatar* character) {
    CrewMemberData* record = character ? character->GetCrewMemberData() : nullptr;
    auto* equipment = record ? dynamic_cast<CrewEquipmentSetUp*>(&record->GetEquipment()) : nullptr;
    const CrewEquipmentCatalogueItem* item =
        equipment ? equipment->GetItem(CrewEquipmentCatalogueItem::CrewEquipmentType::HolsterItem) : nullptr;
    return item ? dynamic_cast<const CrewEquipmentHolsterItemPhasePistol*>(item->GetHolsterItemDetails()) : nullptr;
}

void CharacterPhasePistolAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_characterAvatar", m_characterAvatar);
    engine::Field(v, "m_fireOriginTransform", m_fireOriginTransform);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_zeroGKickStrength", m_zeroGKickStrength);
    engine::Field(v, "m_phasePistolDetails", m_phasePistolDetails);
}

void CharacterPhasePistolAttack::OnEnable() {
    m_events.Bind(GetGameObject(), {{"DoPistolAttackFire", [this] { DoPistolAttackFire(); }}});
}

void CharacterPhasePistolAttack::Start() {
    ResolveDetails();
    if (!m_events.IsBound()) OnEnable();
}

// Details set on the component win over the holster item. The result is kept in m_details, so a
// changed holster item is picked up when this runs again, not by the shot itself.
void CharacterPhasePistolAttack::ResolveDetails() {
    m_details = m_phasePistolDetails ? m_phasePistolDetails : GetHolsterPhasePistol(m_characterAvatar.Get());
}

OnBoardProjectile* CharacterPhasePistolAttack::DoPistolAttackFire() {
    // Looks again if nothing was found earlier, for instance when the crew member had no pistol
    // yet at Start.
    if (!m_details) ResolveDetails();
    CharacterAvatar* character = m_characterAvatar.Get();
    const engine::Transform* origin = m_fireOriginTransform.Get();
    if (!origin) origin = &GetGameObject().GetTransform();
    if (!m_details) return nullptr;  // no pistol holstered: nothing to fire or hear
    OnBoardProjectile* shot =
        OnBoardProjectileLauncher::Launch(m_details->GetProjectileType(), origin->GetPosition(), origin->GetForward(),
                                          OnBoardTarget::TargetTeam::PlayerTeam, character, 1.0f);
    engine::Audio::PostEvent("ONBOARD_PHASEPISTOL_SMALL01", m_voice.Get());
    // The kick needs a launched projectile, while the sound above plays either way.
    if (shot) CharacterAttackKick::ApplyZeroGravityKick(character, m_zeroGKickStrength);
    return shot;
}
