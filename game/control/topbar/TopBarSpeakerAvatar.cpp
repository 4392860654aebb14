/*
 * Answers the bar's questions from the avatar's crew record, looked up again on each call, so a
 * speaker may be asked before its avatar or record exists. Only the portrait and the chosen voice
 * are kept between calls.
 */
#include "game/control/topbar/TopBarSpeakerAvatar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(TopBarSpeakerAvatar);

void TopBarSpeakerAvatar::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_isFriendly", m_isFriendly);
}

ProcessedStringPtr TopBarSpeakerAvatar::GetName() {
    const CharacterAvatar* avatar = m_avatar.Get();
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    if (!record) return ProcessedString::Empty();
    return ProcessedString::Make(engine::Utf16::FromUtf8(record->GetFullName()));
}

engine::Texture* TopBarSpeakerAvatar::GetTexture() {
    const CharacterAvatar* avatar = m_avatar.Get();
    // A null record is passed on as it is: Get still returns a portrait already held, else
    // nullptr.
    return m_activeTexture.Get(avatar ? avatar->GetCrewMemberData() : nullptr);
}

std::string TopBarSpeakerAvatar::GetJabberSound() {
    // The flag marks the choice, not the text, so even an empty event name is kept and no second
    // random number is drawn.
    if (m_jabberChosen) return m_jabberSound;
    const CharacterAvatar* avatar = m_avatar.Get();
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    // The record hands out its appearance by a base type; one of another kind gives nullptr here
    // and so the scene's voice.
    auto* appearance = record ? dynamic_cast<CharacterAppearanceSetUp*>(&record->GetAppearance()) : nullptr;
    const CharacterAppearanceCatalogueItemModelType* model = appearance ? appearance->GetModelType() : nullptr;
    // No record yet: answer the scene's voice and choose again next time.
    if (!model || model->GetMaxJabbers() <= 0) return TopBarSpeaker::GetJabberSound();
    m_jabberSound = model->GetJabberEvent(engine::SharedRandom::Range(0, model->GetMaxJabbers()));
    m_jabberChosen = true;
    return m_jabberSound;
}
