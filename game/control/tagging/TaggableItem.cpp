/*
 * Turns per-frame tagged flags into progress, and progress into a completion event. Whoever tags
 * the item sets the flag anew each frame; Tick adds progress and clears the flag, or lets the
 * progress decay when the flag is not set. SetTaggable is the gate that shows or hides the marker
 * and enters the item in the tag manager or removes it, and the enable, disable and destroy
 * callbacks go through it so that marker and registration stay in step.
 */
#include "game/control/tagging/TaggableItem.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TagManager.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/mission/MissionWorldView.h"

VX_REGISTER_COMPONENT(TaggableItem);

void TaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableUIItemPrefab", m_taggableUIItemPrefab);
    engine::Field(v, "m_initiallyTaggable", m_initiallyTaggable);
    engine::Field(v, "m_trackingTransform", m_trackingTransform);
    engine::Field(v, "m_isNavigationTaggable", m_isNavigationTaggable);
    engine::Field(v, "m_tagTime", m_tagTime);
    engine::Field(v, "m_manualTagOnly", m_manualTagOnly);
    engine::Field(v, "m_allowPriorityTag", m_allowPriorityTag);
    engine::Field(v, "m_priorityTagIdentifier", m_priorityTagIdentifier);
}

void TaggableItem::Awake() {
    if (!m_trackingTransform) m_trackingTransform = &GetTransform();
    MakeMarker();
    // While m_enabled is still false this only sets the re-enable flag, and OnEnable does the real
    // work.
    if (m_initiallyTaggable) SetTaggable(true);
}

void TaggableItem::MakeMarker() {
    if (m_tagMarker || !m_taggableUIItemPrefab) return;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) return;
    engine::GameObject* marker = content->Instantiate(*m_taggableUIItemPrefab, nullptr, GetGameObject().GetScene());
    if (!marker) return;
    // Hidden before it is set up; SetTaggable shows it later.
    marker->SetActive(false);
    m_tagMarker = marker;
    if (TaggableUIMarker* ui = marker->GetComponent<TaggableUIMarker>()) ui->SetUp(m_trackingTransform.Get(), this);
}

void TaggableItem::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // Must be set before SetTaggable, which would otherwise only defer the request again.
    m_enabled = true;
    if (m_setTaggableOnReEnable) {
        m_setTaggableOnReEnable = false;
        SetTaggable(true);
    }
}

void TaggableItem::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // m_enabled is still true here, so SetTaggable(false) takes full effect. It also clears the
    // re-enable flag, which is why the flag is set after it.
    if (m_isTaggable) {
        SetTaggable(false);
        m_setTaggableOnReEnable = true;
    }
    // Comes back taggable but untagged.
    ClearTag();
    m_enabled = false;
}

void TaggableItem::OnDestroy() {
    m_setTaggableOnReEnable = false;
    if (m_isTaggable) SetTaggable(false);
    // The marker lives under the interface, outside this object: it goes with its item.
    if (engine::GameObject* marker = m_tagMarker.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(marker);
    m_tagMarker.Reset();
}

void TaggableItem::SetTaggable(bool taggable) {
    // Clearing the flag before the early return lets a disabled item drop a deferred request.
    if (!taggable) m_setTaggableOnReEnable = false;
    if (taggable == m_isTaggable) return;
    if (!m_enabled) {
        if (taggable) m_setTaggableOnReEnable = true;
        return;
    }
    m_isTaggable = taggable;
    if (engine::GameObject* marker = m_tagMarker.Get()) marker->SetActive(taggable);
    if (ContextControl* hub = ContextControl::Instance())
        if (TagManager* manager = hub->GetTaggingManager()) {
            if (taggable)
                manager->RegisterTaggableItem(this);
            else
                manager->RemoveTaggableItem(this);
        }
}

// The state is set before the listeners run, so they already see a full tag.
void TaggableItem::Complete() {
    m_tagAmt = 1.0f;
    m_isFullyTagged = true;
    engine::Audio::PostEvent(c_tagCompleteEvent);
    m_onTagComplete.Invoke();
}

void TaggableItem::InstantTag() {
    if (m_isFullyTagged) return;
    Complete();
}

void TaggableItem::ClearTag() {
    m_isFullyTagged = false;
    m_tagAmt = 0.0f;
}

void TaggableItem::ResetTagProgress() {
    if (!m_isFullyTagged) m_tagAmt = 0.0f;
}

void TaggableItem::SetTaggedThisFrame() {
    if (!m_manualTagOnly) m_wasTagged = true;
}

// Unlike SetTaggedThisFrame this also works on a manual-only item, and the caller must repeat it
// each frame.
void TaggableItem::SetManualTaggedThisFrame() { m_wasTagged = true; }

void TaggableItem::Tick() { TickBy(static_cast<float>(engine::Time::DeltaTime())); }

// With a tag time of 0.4 and a dt of 0.1 a tagged tick adds 0.25. The fourth brings the amount to
// 1 and the fifth completes it, since only more than 1 counts.
void TaggableItem::TickBy(float dt) {
    if (m_wasTagged && !m_isFullyTagged) {
        // A zero tag time completes at once rather than dividing by it.
        m_tagAmt += m_tagTime > 0.0f ? dt / m_tagTime : 2.0f;
        if (m_tagAmt > 1.0f) Complete();
    }
    // A tagged tick ends here, so gain and decay do not happen in the same tick.
    if (m_wasTagged) {
        m_wasTagged = false;
        return;
    }
    // The decay is one unit a second whatever the tag time.
    if (!m_isFullyTagged) m_tagAmt = std::max(m_tagAmt - dt, 0.0f);
    m_wasTagged = false;
}

void TaggableItem::SetText(const std::string& text) { m_text = ProcessedString::Make(engine::Utf16::FromUtf8(text)); }

engine::Transform* TaggableItem::GetTrackingTransform() const { return m_trackingTransform.Get(); }

TaggableUIMarker* TaggableItem::GetMarker() const {
    engine::GameObject* marker = m_tagMarker.Get();
    return marker ? marker->GetComponent<TaggableUIMarker>() : nullptr;
}

float TaggableItem::GetDistanceFromScreenCentre() const {
    // A marker not yet placed (or hidden) is nowhere near the centre.
    const engine::GameObject* marker = m_tagMarker.Get();
    const TaggableUIMarker* ui = GetMarker();
    if (!marker || !ui || !marker->IsActiveInHierarchy() || !ui->HasBeenPlaced())
        return std::numeric_limits<float>::max();
    return TaggableUIMarker::OffsetFromScreenCentre(marker->GetTransform().GetPosition()).Magnitude();
}

void TaggableItem::DoScannerPulse() {
    if (!m_isTaggable) return;
    if (TaggableUIMarker* marker = GetMarker()) marker->DoPulse();
}

void TaggableItem::SetScannerOff() {
    if (!m_isTaggable) return;
    if (TaggableUIMarker* marker = GetMarker()) marker->SetScannerOff();
}

IHackTagMarker* TaggableItem::GetHackTagMarker() {
    engine::GameObject* marker = m_tagMarker.Get();
    if (!marker) return nullptr;
    const auto& components = marker->GetComponents();
    const size_t count = components.size();
    // The newest sequence catches one part replaced by another, which the count alone would not
    // show.
    const uint64_t newest = components.empty() ? 0 : components.back()->GetCreationSequence();
    if (m_hackLookedOn == m_tagMarker) {
        // The raw interface pointer is handed out only while the handle shows that its component
        // is alive.
        if (m_hackPart) return m_hackMarker;
        if (count == m_hackLookedCount && newest == m_hackLookedNewest) return nullptr;
    }
    m_hackLookedOn = m_tagMarker;
    m_hackLookedCount = count;
    m_hackLookedNewest = newest;
    m_hackMarker = marker->GetComponent<IHackTagMarker>();
    // The handle needs the engine component behind the interface to notice its destruction.
    m_hackPart = dynamic_cast<engine::Component*>(m_hackMarker);
    return m_hackMarker;
}
