// A station's landing beacon: tagged, it sends the ship down to the station. It can be tagged
// while the ship is in normal flight with no enemy about, and the station takes the ship now (or
// is a mission end with nothing left to do out there); a beacon already tagged stays taggable.
// Its tag clears itself once the ship is sent elsewhere or has landed. On its tag it may raise the
// music of the way home, once per tag.
#pragma once

#include "engine/core/Handle.h"

#include "game/flight/navigation/NavigationObjectLanding.h"

class LandableStation;

class TaggableItem;

class LandingNavigationObject : public NavigationObjectLanding {
public:
    static constexpr const char* c_cutStingsEvent = "CUT_STINGS_SHORT";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void Tick() override;

    // What a completed tag does: the ship is sent to the beacon, and the crew remark on it. False,
    // and nothing done, while the beacon cannot be tagged.
    bool TryTag();
    bool IsTaggable() const { return m_isTaggable; }
    bool IsFullyTagged() const { return m_isFullyTagged; }
    bool IsEndingMusicTriggered() const { return m_audioTriggered; }
    LandableStation* GetRelatedStation() const;

    // Raise the landing's music trigger (m_triggerName) while the tag holds on the way home.
    bool m_triggerEndingMusic = false;
    // The beacon's tag in the tagging view: taggable as the rules allow, its completion sends the
    // ship (optional: without it only TryTag does).
    engine::Handle<TaggableItem> m_taggableItem;

private:
    // Whether the rules let an untagged beacon be tagged now.
    bool CanBeTaggedNow() const;
    void ClearTag();
    void SetEndingMusic(bool on);

    bool m_didQueue = false;
    bool m_audioTriggered = false;
    bool m_isTaggable = false;
    bool m_isFullyTagged = false;

    void OnItemTagged();
};
