/*
 * Answers the top bar's questions about a speaker by looking the champion up afresh on each call,
 * so nothing is kept that could go out of date. Both getters go through Describe and have an
 * answer ready for when it finds nothing.
 */
#include "game/missions/encounters/TopBarSpeakerChampion.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

VX_REGISTER_COMPONENT(TopBarSpeakerChampion);

namespace {
// Empty both when the handle has no champion and when its data has no description, so callers need
// one check only.
std::optional<MissionGenerationCampaign::ChampionDetails> Describe(const engine::Handle<EnemyChampionInMission>& c) {
    const EnemyChampionInMission* champion = c.Get();
    if (!champion) return std::nullopt;
    return MissionGenerationCampaign::DescribeChampionInMission(champion->GetChampionData());
}
}  // namespace

void TopBarSpeakerChampion::VisitFields(engine::FieldVisitor& v) {
    // The base class has fields of its own to visit; without this call they would be left out.
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_champion", m_champion);
}

ProcessedStringPtr TopBarSpeakerChampion::GetName() {
    const auto details = Describe(m_champion);
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue || !details) return PreProcessedString::Missing()->GetProcessed();
    return catalogue->GetNamedText(details->m_champion.m_nameKey)->GetProcessed();
}

engine::Texture* TopBarSpeakerChampion::GetTexture() {
    const auto details = Describe(m_champion);
    return details ? details->m_characterIcon : nullptr;
}
