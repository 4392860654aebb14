/*
 * Dresses a crew member's spawned figure in gear that is only being looked at, reading the
 * member's equipment record and setting items on the figure alone. FigureOf finds the figure; the
 * TryOn forms and TakeOff first return it to the recorded gear, add what is being tried, call
 * SetModel once, then start or reset the flashes. Because each of them starts from the record, one
 * try-on does not build on the one before.
 */
#include "game/campaign/gear/CrewGearFigurePreview.h"

#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/appearance/CharacterPreviewFlashes.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace crew_gear_figure {
namespace {

// Null when the figure has no preview flashes or they are of another type, so callers test the
// result.
CharacterPreviewFlashes* FlashesOf(const CharacterGraphics& figure) {
    return dynamic_cast<CharacterPreviewFlashes*>(figure.GetPreviewFlashes());
}

// The figure back in the record's gear, ready for something to be put on over it.
CharacterGraphics* Redress(CrewMemberData& member) {
    CharacterGraphics* figure = FigureOf(member);
    // SetModel is left to the caller, so that items put on over the record go in before that call.
    if (figure) figure->SetFromEquipment(CrewEquipmentSetUp::From(member.GetEquipment()));
    return figure;
}

}  // namespace

// The spawner, the crew link and the avatar are each tested in turn, since a member can lack a
// figure at any of these steps.
CharacterGraphics* FigureOf(const CrewMemberData& member) {
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    BattleStationCrewSpawner::BattleStationCrewLink* link = spawner ? spawner->GetCrewLinkFor(member) : nullptr;
    CharacterAvatar* avatar = link ? link->m_spawnedAvatar.Get() : nullptr;
    return avatar ? avatar->GetGraphics() : nullptr;
}

void TryOn(CrewMemberData& member, const CrewEquipmentCatalogueItem& item, int32_t variantIndex, bool locked) {
    CharacterGraphics* figure = Redress(member);
    if (!figure) return;
    // A locked item leaves the recorded gear on, and the SetModel below still runs so that an
    // earlier try-on is replaced.
    if (!locked) figure->SetItem(&item, variantIndex);
    figure->SetModel();
    if (CharacterPreviewFlashes* flashes = FlashesOf(*figure)) {
        if (locked)
            flashes->ResetPreview();
        else
            flashes->Preview(item, variantIndex);
    }
}

void TryOn(CrewMemberData& member, const CrewEquipmentCataloguePreset& preset, bool locked) {
    CharacterGraphics* figure = Redress(member);
    if (!figure) return;
    CrewEquipmentSetUp* worn = CrewEquipmentSetUp::From(member.GetEquipment());
    for (const auto& pair : preset.GetAllPresetItems()) {
        if (!pair.m_item) continue;
        const auto type = pair.m_item->GetCrewEquipmentType();
        // Gear the member already wears keeps its own variant: if the preset lists an item in
        // variant 0 and the member wears that item in variant 2, the figure shows 2.
        const bool wearsIt = worn && worn->GetItem(type) == pair.m_item;
        figure->SetItem(pair.m_item, wearsIt ? worn->GetVariantIndex(type) : pair.m_variantIndex);
    }
    figure->SetModel();
    if (CharacterPreviewFlashes* flashes = FlashesOf(*figure)) {
        // Unlike a single locked item, a locked outfit has been put on the figure by now; the flag
        // only decides about the flashes.
        if (locked)
            flashes->ResetPreview();
        else
            flashes->Preview(preset);
    }
}

void TakeOff(CrewMemberData& member) {
    CharacterGraphics* figure = Redress(member);
    if (!figure) return;
    figure->SetModel();
    if (CharacterPreviewFlashes* flashes = FlashesOf(*figure)) flashes->ResetPreview();
}

// Nothing is redressed here, so the flash plays on the figure as the last call left it.
void PurchaseFlash(const CrewMemberData& member, const CrewEquipmentCatalogueItem& item) {
    if (CharacterGraphics* figure = FigureOf(member))
        if (CharacterPreviewFlashes* flashes = FlashesOf(*figure)) flashes->Purchase(item);
}

void PurchaseFlash(const CrewMemberData& member, const CrewEquipmentCataloguePreset& preset) {
    if (CharacterGraphics* figure = FigureOf(member))
        if (CharacterPreviewFlashes* flashes = FlashesOf(*figure)) flashes->Purchase(preset);
}

}  // namespace crew_gear_figure
