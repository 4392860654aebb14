// What every taggable destination in space shares: its tag's completion sends the player ship
// there (the destination queues its own instruction, replacing what the ship was doing), and only
// the ship's current destination keeps a full tag, so the tag manager can weigh a new destination
// against the current one. Kinds marked so cancel the ship's navigation when they go while the
// ship is flying to them.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/navigation/NavigationObject.h"

class ShipNavigationSystem;

class TaggableNavigationObject : public NavigationObject {
public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The orbit timer, the kind's taggability rule, then the tag release.
    void Tick() override;

    TaggableItem* GetTaggableItem() const;
    // The player ship's navigation of the running mission, or none.
    static ShipNavigationSystem* PlayerNavigation();
    bool IsCurrentDestination() const;

    engine::Handle<TaggableItem> m_taggableItem;

protected:
    // The label's language key (empty: none).
    virtual std::string LabelKey() const { return std::string(); }
    virtual bool SpeaksOnTag() const { return true; }
    virtual bool ClearsNavigationOnDisable() const { return true; }
    virtual bool AdvancesOrbitTimer() const { return true; }
    virtual void ApplyTaggability() {}
    virtual void OnNavigationTagged();

private:
    engine::SubscriptionId m_tagSubscription = 0;
    engine::Handle<TaggableItem> m_subscribedItem;
};
