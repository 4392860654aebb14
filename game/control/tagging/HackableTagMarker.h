// The part of a hackable object's tag marker that says how far the ship still has to close in
// before the hack can start; shown only while the object is fully tagged. The hackable's own
// parts drive it each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/tagging/TagDistanceText.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/hacking/HackableMissionParts.h"

class SetActiveWrapper;
class TaggableUIMarker;
class TextSetter;

class HackableTagMarker : public engine::Component, public UpdateList::ManualUpdateable, public IHackTagMarker {
public:
    static constexpr const char* c_outerKey = "hacking_hackable_in_x";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;

    void SetScannable(bool scannable) override { m_scannable = scannable; }
    void SetDistancePreviewEnabled(bool enabled) override;
    // Negative distances (already within reach) read 0.
    void SetDistanceScannable(float distance) override;

    engine::Handle<SetActiveWrapper> m_scannableHierarchy;
    engine::Handle<SetActiveWrapper> m_notScannableHierarchy;
    engine::Handle<TextSetter> m_distanceUntilScannable;
    engine::Handle<TaggableUIMarker> m_taggableItem;
    bool m_scannable = false;

private:
    bool FullyTagged() const;
    TagDistanceText m_distance{c_outerKey};
};
