/*
 * Fills a tag marker by polling: each Update follows the marker to its tagged item and on to the
 * champion component on that object, then writes the name and both bars. The champion is not
 * stored between frames, so a marker given another item shows the new one on its next update. Only
 * the last name written is remembered.
 */
#include "game/missions/encounters/ReravidChampionTagMarker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(ReravidChampionTagMarker);

void ReravidChampionTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tagMarker", m_tagMarker);
    engine::Field(v, "m_nameTextSetter", m_nameTextSetter);
    engine::Field(v, "m_shieldHealthBar", m_shieldHealthBar);
    engine::Field(v, "m_hullHealthBar", m_hullHealthBar);
}

// A missing marker, item or component all end in null, which callers treat as no champion.
EnemyChampionInMission* ReravidChampionTagMarker::Champion() const {
    const TaggableUIMarker* marker = m_tagMarker.Get();
    const TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr;
    return item ? item->GetGameObject().GetComponent<EnemyChampionInMission>() : nullptr;
}

void ReravidChampionTagMarker::SetName() {
    TextSetter* text = m_nameTextSetter.Get();
    const EnemyChampionInMission* champion = Champion();
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!text || !champion || !catalogue) return;
    const auto details = MissionGenerationCampaign::DescribeChampionInMission(champion->GetChampionData());
    if (!details) return;
    ProcessedStringPtr name = catalogue->GetNamedText(details->m_champion.m_nameKey)->GetProcessed();
    // The text mesh is rebuilt only when the name changes.
    if (m_nameShown && name && m_nameShown->GetString() == name->GetString()) return;
    // Kept before the move on the next line, which may leave `name` empty. The check above
    // compares the strings and not the pointers, so an equal name in a new object still counts as
    // unchanged.
    m_nameShown = name;
    text->SetText(std::move(name));
}

void ReravidChampionTagMarker::Update() {
    SetName();
    const EnemyChampionInMission* champion = Champion();
    const TargetIdentifier* target = champion ? champion->GetGameObject().GetComponent<TargetIdentifier>() : nullptr;
    const ShipShieldDamageable* shields = target ? target->GetShields() : nullptr;
    // The two bars have separate sources: shields are reached through the TargetIdentifier, the
    // hull through the champion itself. A champion without a TargetIdentifier therefore shows an
    // empty shield bar but its real hull.
    if (ScalingProgressBar* bar = m_shieldHealthBar.Get())
        bar->SetValue(shields ? shields->GetNormalisedHealth() : 0.0f);
    if (ScalingProgressBar* bar = m_hullHealthBar.Get())
        bar->SetValue(champion ? champion->GetHealthNormalised() : 0.0f);
}
