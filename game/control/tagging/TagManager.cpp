/*
 * Picks one item to tag and one to highlight from the distances of the markers to the screen
 * centre. Items add and remove themselves through the register methods as they become taggable or
 * stop being so, and Update runs Choose, which flags the chosen item for its own next tick to turn
 * into progress. The choice is remembered between frames, both to favour the item already held and
 * to post the start and stop sounds only on a change.
 */
#include "game/control/tagging/TagManager.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/tagging/TagTargetingServices.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"

VX_REGISTER_COMPONENT(TagManager);

void TagManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uiScreenSizeTagRadius", m_uiScreenSizeTagRadius);
}

void TagManager::RegisterTaggableItem(TaggableItem* item) { m_activeTaggableItems.emplace_back(item); }

void TagManager::RemoveTaggableItem(TaggableItem* item) {
    const engine::Handle<TaggableItem> handle(item);
    auto found = std::find(m_activeTaggableItems.begin(), m_activeTaggableItems.end(), handle);
    if (found != m_activeTaggableItems.end()) m_activeTaggableItems.erase(found);
}

TaggableItem* TagManager::GetCurrentlyTaggingItem() const { return m_currentlyTaggingItem.Get(); }

// A null anywhere along the save data chain counts as the ordinary interface. The 1.5 needs both
// the small-interface setting and a screen more than 720 high.
float TagManager::InterfaceScale() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SystemDataContainer* system = access ? access->GetSystemData() : nullptr;
    const SystemData* data = system ? system->GetData() : nullptr;
    if (!data || !data->GetSmallUI()) return 1.0f;
    return engine::Camera::GetScreenSize().y <= 720 ? 1.0f : 1.5f;
}

void TagManager::Update() { Choose(InterfaceScale()); }

void TagManager::Choose(float scale) {
    TagTargetingServices& targeting = TagTargetingServices::Get();
    if (!m_isInTaggingMode) {
        targeting.SetPriorityHighlight(nullptr);
        if (m_wasTaggingLastFrame) {
            engine::Audio::PostEvent(c_stopEvent);
            m_wasTaggingLastFrame = false;
        }
        // Partial progress is dropped at once, while a full tag stays as it is.
        if (TaggableItem* current = m_currentlyTaggingItem.Get()) current->ResetTagProgress();
        m_currentlyTaggingItem.Reset();
        return;
    }
    const float radius = scale * m_uiScreenSizeTagRadius;
    TaggableItem* const lastChosen = m_currentlyTaggingItem.Get();
    TaggableItem* candidate = nullptr;
    TaggableItem* priority = nullptr;
    float best = radius;
    // The highlight takes half the radius: 120 at scale 1.5 gives 180 for tagging and 90 for the
    // highlight.
    float bestPriority = radius / 2.0f;
    for (const auto& handle : m_activeTaggableItems) {
        TaggableItem* item = handle.Get();
        // A handle whose item has gone gives null and is passed over.
        if (!item) continue;
        const float d = item->GetDistanceFromScreenCentre();
        if (!item->IsTagComplete() && !item->IsNavigationTaggable() && d < radius) {
            // The item being tagged holds the choice until another is at less than half its distance.
            const float effective = item == lastChosen ? d / 2.0f : d;
            // The strict comparison leaves a tie with the item registered earlier.
            if (effective < best) {
                best = effective;
                candidate = item;
            }
        }
        if (item->IsTagComplete() && item->AllowPriorityTag() && d < bestPriority) {
            bestPriority = d;
            priority = item;
        }
    }
    if (!candidate) {
        // A new destination must lie nearer the centre than the current one's marker.
        float reference = radius;
        for (const auto& handle : m_activeTaggableItems)
            if (TaggableItem* item = handle.Get(); item && item->IsNavigationTaggable() && item->IsTagComplete())
                reference = item->GetDistanceFromScreenCentre();
        for (const auto& handle : m_activeTaggableItems) {
            TaggableItem* item = handle.Get();
            if (!item || !item->IsNavigationTaggable() || item->IsTagComplete()) continue;
            const float d = item->GetDistanceFromScreenCentre();
            // The radius is tested as well because the current destination's marker may be hidden,
            // which makes the reference the largest float.
            if (d < radius && d < reference) {
                reference = d;
                candidate = item;
            }
        }
    }
    m_currentlyTaggingItem = candidate;
    targeting.SetPriorityHighlight(priority ? priority->GetPriorityTagTargetIdentifier() : nullptr);
    // A manual-only item is still the current choice and still starts the sound; it just gains
    // nothing here.
    if (candidate && !candidate->IsManualTagOnly()) candidate->SetTaggedThisFrame();
    const bool tagging = candidate != nullptr;
    // Going straight from one item to another posts nothing, since tagging did not stop in
    // between.
    if (tagging != m_wasTaggingLastFrame) {
        m_wasTaggingLastFrame = tagging;
        engine::Audio::PostEvent(tagging ? c_startEvent : c_stopEvent);
    }
}

void TagManager::TriggerManualPriorityTarget() {
    bool found = false;
    for (const auto& handle : m_activeTaggableItems)
        if (const TaggableItem* item = handle.Get(); item && item->IsTagComplete() && item->AllowPriorityTag() &&
                                                     item->GetDistanceFromScreenCentre() < m_uiScreenSizeTagRadius)
            found = true;
    if (found) TagTargetingServices::Get().SetPriorityTag();
}
