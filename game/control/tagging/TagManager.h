// The mission's registry of taggable items. Each frame in tagging mode it picks the item whose
// marker lies nearest the screen centre and marks it tagged for that frame; ordinary items come
// first, navigation destinations get their turn only when none qualifies, and a new destination
// must lie nearer the centre than the current one. It also picks the priority highlight among
// the fully tagged items that allow it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/mission/MissionTagManager.h"

class TaggableItem;

class TagManager : public engine::Component, public MissionTagManager {
public:
    static constexpr const char* c_startEvent = "TAGGING_START";
    static constexpr const char* c_stopEvent = "TAGGING_STOP";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One choice with an explicit small-interface scale (1 or 1.5).
    void Choose(float scale);

    // Appends, no duplicate check; removal takes the first occurrence.
    void RegisterTaggableItem(TaggableItem* item);
    void RemoveTaggableItem(TaggableItem* item);
    void SetTaggingMode(bool on) { m_isInTaggingMode = on; }
    bool IsInTaggingMode() const { return m_isInTaggingMode; }
    void TriggerManualPriorityTarget() override;

    TaggableItem* GetCurrentlyTaggingItem() const;
    bool IsTagging() const { return m_wasTaggingLastFrame; }
    const std::vector<engine::Handle<TaggableItem>>& GetActiveTaggableItems() const { return m_activeTaggableItems; }
    // The scale of the tag radius the player's interface size asks for.
    static float InterfaceScale();

    float m_uiScreenSizeTagRadius = 120.0f;
    std::vector<engine::Handle<TaggableItem>> m_activeTaggableItems;
    engine::Handle<TaggableItem> m_currentlyTaggingItem;
    bool m_isInTaggingMode = false;
    bool m_wasTaggingLastFrame = false;
};
