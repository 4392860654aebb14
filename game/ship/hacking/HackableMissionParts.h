// What the hackable mission objects ask of the mission and flight sides: an event action the
// mission's scripts provide, and the navigation object the ship flies to and hacks in place.
#pragma once

#include <string>

#include "engine/Event.h"

class HackableObject;

class IMissionEventAction {
public:
    virtual ~IMissionEventAction() = default;
    virtual void PerformAction() = 0;
};

class IHackableNavigationTarget {
public:
    virtual ~IHackableNavigationTarget() = default;
    virtual HackableObject* GetHackableObject() const = 0;
    virtual float GetHackDistance() const = 0;
};

// The on-screen marker of a tag as the hacking parts drive it (the tagging side's hackable tag
// marker offers it): the distance still to fly before the object can be hacked, and whether it
// shows the object as hackable now.
class IHackTagMarker {
public:
    virtual ~IHackTagMarker() = default;
    virtual void SetDistancePreviewEnabled(bool enabled) = 0;
    virtual void SetDistanceScannable(float distance) = 0;
    virtual void SetScannable(bool scannable) = 0;
};

// A tag as the hacking parts read and drive it (the tagging side's taggable item offers it). The
// defaults are those of a tag that cannot be completed and has no marker.
class IHackTag {
public:
    virtual ~IHackTag() = default;
    virtual bool IsFullyTagged() const = 0;
    // Raised when the player completes the tag.
    virtual engine::Event<>* GetTagCompleteEvent() { return nullptr; }
    virtual void SetText(const std::string& text) {}
    virtual void ClearTag() {}
    virtual void SetTaggable(bool taggable) {}
    virtual IHackTagMarker* GetHackTagMarker() { return nullptr; }
};
