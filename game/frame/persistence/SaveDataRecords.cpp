/*
 * Copies crew lists, hands each record's fields to the save visitor, and finds a news entry's
 * photo. The photo path leads from the entry's own TextureOwner to the texture pool; only when the
 * pool holds nothing for it does the booth get the stored crew and ship to render for that same
 * owner. The owner is not a visited field, so an entry read into a fresh record starts without a
 * photo and asks again.
 */
#include "game/frame/persistence/SaveDataRecords.h"

#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipAndCrewPhotoRenderer.h"

CrewList CopyCrewList(const CrewList& crew) {
    CrewList copies;
    copies.reserve(crew.size());
    // An empty entry is copied as an empty entry, so positions in the copy match the source.
    for (const auto& member : crew) copies.push_back(member ? std::make_unique<CrewMemberData>(*member) : nullptr);
    return copies;
}

// Defaulted here because the header only forward-declares TextureOwner, and unique_ptr cannot
// destroy an incomplete type.
SerialisedTVItem::SerialisedTVItem() = default;
SerialisedTVItem::SerialisedTVItem(SerialisedTVItem&&) noexcept = default;
SerialisedTVItem& SerialisedTVItem::operator=(SerialisedTVItem&&) noexcept = default;
SerialisedTVItem::~SerialisedTVItem() = default;

engine::Texture* SerialisedTVItem::GetShipAndCrewPhoto() {
    using OstervaineCommon::TexturePool;
    // A stored but empty crew list passes this check; only an absent one stops here.
    if (!m_fullCrewDataSubstitute) return nullptr;
    TexturePool* pool = TexturePool::Instance();
    if (!pool) return nullptr;
    if (!m_photoOwner) m_photoOwner = std::make_unique<OstervaineCommon::TextureOwner>();
    if (engine::Texture* photo = pool->FindAssociatedTextureNotForRender(*m_photoOwner)) return photo;
    // UpdateFor returns no texture; its result arrives in the pool under the owner, so the lookup
    // is repeated below.
    if (ShipAndCrewPhotoRenderer* booth = ShipAndCrewPhotoRenderer::Instance())
        booth->UpdateFor(*m_fullCrewDataSubstitute, m_shipDataSubstitute, *m_photoOwner, 512, 256);
    return pool->FindAssociatedTextureNotForRender(*m_photoOwner);
}

void SerialisedTVItem::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_catalogueItemIdentifier", m_catalogueItemIdentifier);
    SaveField(v, "m_shipDataSubstitute", m_shipDataSubstitute);
    SaveField(v, "m_crewMemberDataSubstitute", m_crewMemberDataSubstitute);
    SaveField(v, "m_fullCrewDataSubstitute", m_fullCrewDataSubstitute);
    SaveField(v, "m_championIdentifier", m_championIdentifier);
    SaveField(v, "m_expiry", m_expiry);
}

void FirstCompletionDetails::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_missionReference", m_missionReference);
    SaveField(v, "m_championReference", m_championReference);
    SaveField(v, "m_isChampionDefeat", m_isChampionDefeat);
    SaveField(v, "m_shipUsedToComplete", m_shipUsedToComplete);
    SaveField(v, "m_crewUsedToComplete", m_crewUsedToComplete);
}

void DebriefingState::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_deadCrew", m_deadCrew);
    SaveField(v, "m_missionComplete", m_missionComplete);
    SaveField(v, "m_shipDestroyed", m_shipDestroyed);
}
