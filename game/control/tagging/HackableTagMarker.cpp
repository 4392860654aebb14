/*
 * Shows one of two hierarchies and a distance text on a marker, depending on whether its item's
 * tag is complete. The flag and the distance are pushed in from outside: SetScannable only stores
 * the flag, and Tick applies it to the hierarchies, while SetDistanceScannable writes the text at
 * once. Both ask FullyTagged afresh, so a tag that is lost takes effect on the next call.
 */
#include "game/control/tagging/HackableTagMarker.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(HackableTagMarker);

void HackableTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scannableHierarchy", m_scannableHierarchy);
    engine::Field(v, "m_notScannableHierarchy", m_notScannableHierarchy);
    engine::Field(v, "m_distanceUntilScannable", m_distanceUntilScannable);
    engine::Field(v, "m_taggableItem", m_taggableItem);
}

bool HackableTagMarker::FullyTagged() const {
    // A missing marker or item counts as not tagged, which hides both hierarchies.
    const TaggableUIMarker* marker = m_taggableItem.Get();
    const TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr;
    return item && item->IsTagComplete();
}

void HackableTagMarker::SetDistancePreviewEnabled(bool enabled) {
    if (TextSetter* text = m_distanceUntilScannable.Get()) text->GetGameObject().SetActive(enabled);
}

void HackableTagMarker::SetDistanceScannable(float distance) {
    // Until the tag is complete the text keeps what it last showed.
    if (!FullyTagged()) return;
    if (TextSetter* text = m_distanceUntilScannable.Get()) text->SetText(m_distance.Format(std::max(distance, 0.0f)));
}

void HackableTagMarker::Tick() {
    const bool tagged = FullyTagged();
    // With the tag complete exactly one of the two is on; without it both are off.
    if (SetActiveWrapper* yes = m_scannableHierarchy.Get()) yes->SetActiveFast(tagged && m_scannable);
    if (SetActiveWrapper* no = m_notScannableHierarchy.Get()) no->SetActiveFast(tagged && !m_scannable);
}
