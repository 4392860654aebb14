// The part of a scannable object's tag marker that says whether the ship can scan it and how far
// it still has to close in. The scannable object drives it each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/tagging/TagDistanceText.h"

class SetActiveWrapper;
class TextSetter;

class ScannableTagMarker : public engine::Component {
public:
    static constexpr const char* c_outerKey = "taggable_item_distance_to_scannable";

    void VisitFields(engine::FieldVisitor& v) override;
    void SetScannable(bool scannable);
    void SetDistanceScannable(float distance);

    engine::Handle<SetActiveWrapper> m_scannableHierarchy;
    engine::Handle<SetActiveWrapper> m_notScannableHierarchy;
    engine::Handle<TextSetter> m_distanceUntilScannable;

private:
    TagDistanceText m_distance{c_outerKey};
};
