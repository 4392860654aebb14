/*
 * Passes a scannable flag and a distance straight on to the marker's widgets, with no per-frame
 * work and no stored flag. A widget that is not assigned is skipped, so a marker may have only
 * some of them.
 */
#include "game/control/tagging/ScannableTagMarker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(ScannableTagMarker);

void ScannableTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scannableHierarchy", m_scannableHierarchy);
    engine::Field(v, "m_notScannableHierarchy", m_notScannableHierarchy);
    engine::Field(v, "m_distanceUntilScannable", m_distanceUntilScannable);
}

void ScannableTagMarker::SetScannable(bool scannable) {
    // The two hierarchies get opposite values, so one replaces the other.
    if (SetActiveWrapper* yes = m_scannableHierarchy.Get()) yes->SetActiveFast(scannable);
    if (SetActiveWrapper* no = m_notScannableHierarchy.Get()) no->SetActiveFast(!scannable);
}

void ScannableTagMarker::SetDistanceScannable(float distance) {
    if (TextSetter* text = m_distanceUntilScannable.Get()) text->SetText(m_distance.Format(distance));
}
