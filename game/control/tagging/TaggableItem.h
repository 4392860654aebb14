// The tag state of one object in space the player can tag: its progress while the tag manager
// holds it under the screen centre, its completion, and the on-screen marker it makes for itself.
// What completion means belongs to the owner, who listens to OnTagComplete (a destination sends
// the ship there, an enemy becomes a target, a hackable becomes the comms station's hackable).
//
// The marker object is made once from the template, parented under the mission's tag-marker
// hierarchy, and only hidden while the item is not taggable.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/hacking/HackableMissionParts.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class TaggableUIMarker;

class TaggableItem : public engine::Component, public UpdateList::ManualUpdateable, public IHackTag {
public:
    static constexpr const char* c_tagCompleteEvent = "TAGGING_COMPLETE";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The progress over the frame's scaled time step.
    void Tick() override;
    void TickBy(float dt);

    void SetTaggable(bool taggable) override;
    bool IsTaggable() const { return m_isTaggable; }
    void InstantTag();
    void ClearTag() override;
    // Amount 0 unless fully tagged.
    void ResetTagProgress();
    // Chosen by the screen-centre pick this frame (ignored when manual-tag-only).
    void SetTaggedThisFrame();
    // Held by a caller that tags the item directly (the custom waypoint).
    void SetManualTaggedThisFrame();
    void SetTagAmount(float amount) { m_tagAmt = amount; }
    float GetProgress() const { return m_tagAmt; }
    bool IsTagComplete() const { return m_isFullyTagged; }
    bool IsFullyTagged() const override { return m_isFullyTagged; }
    bool IsTagEmpty() const { return m_tagAmt == 0.0f; }
    bool WasTaggedThisFrame() const { return m_wasTagged; }

    bool IsNavigationTaggable() const { return m_isNavigationTaggable; }
    bool IsManualTagOnly() const { return m_manualTagOnly; }
    bool AllowPriorityTag() const { return m_allowPriorityTag; }
    // The target record handed to the targeting as the priority highlight (a TargetIdentifier).
    engine::Component* GetPriorityTagTargetIdentifier() const { return m_priorityTagIdentifier.Get(); }
    const ProcessedStringPtr& GetText() const { return m_text; }
    void SetText(ProcessedStringPtr text) { m_text = std::move(text); }
    void SetText(const std::string& text) override;
    void SetIsSpeaking(bool speaking) { m_isSpeaking = speaking; }
    bool IsSpeaking() const { return m_isSpeaking; }
    int GetToggleDisplayIndex() const { return m_toggleDisplayIndex; }
    void SetToggleDisplayIndex(int index) { m_toggleDisplayIndex = index; }
    float GetTagTime() const { return m_tagTime; }
    // The transform the marker follows (the item's own unless authored); null once it is gone.
    engine::Transform* GetTrackingTransform() const;
    engine::GameObject* GetInstantiatedUITagMarker() const { return m_tagMarker.Get(); }
    TaggableUIMarker* GetMarker() const;
    // Where the marker was placed by its last tick, as its distance from the screen centre.
    float GetDistanceFromScreenCentre() const;

    // The ship's scanner pulse reached the object, or stopped seeing it; the marker shows it.
    void DoScannerPulse();
    void SetScannerOff();

    engine::Event<>& OnTagComplete() { return m_onTagComplete; }
    engine::Event<>* GetTagCompleteEvent() override { return &m_onTagComplete; }
    IHackTagMarker* GetHackTagMarker() override;

    // Authored.
    engine::Template* m_taggableUIItemPrefab = nullptr;
    bool m_initiallyTaggable = false;
    engine::Handle<engine::Transform> m_trackingTransform;
    bool m_isNavigationTaggable = false;
    float m_tagTime = 0.4f;
    bool m_manualTagOnly = false;
    bool m_allowPriorityTag = false;
    engine::Handle<engine::Component> m_priorityTagIdentifier;  // a TargetIdentifier

    // State.
    engine::Handle<engine::GameObject> m_tagMarker;
    ProcessedStringPtr m_text;
    bool m_enabled = false;
    bool m_isFullyTagged = false;
    bool m_isTaggable = false;
    float m_tagAmt = 0.0f;
    bool m_wasTagged = false;
    bool m_isSpeaking = false;
    int m_toggleDisplayIndex = -1;
    bool m_setTaggableOnReEnable = false;

private:
    void Complete();
    void MakeMarker();

    engine::Event<> m_onTagComplete;

    // The marker's hack part, asked for twice a frame, found by a walk over the marker's
    // components only when the marker or its components changed. Components are only appended,
    // each with a new creation sequence, so a part found stays the first until it goes, and while
    // the count and the newest one stay a part looked for in vain is still not there.
    engine::Handle<engine::GameObject> m_hackLookedOn;
    size_t m_hackLookedCount = 0;
    uint64_t m_hackLookedNewest = 0;
    engine::Handle<engine::Component> m_hackPart;
    IHackTagMarker* m_hackMarker = nullptr;
};
