// What the hackable mission objects ask of the mission and flight sides: an event action the
// mission's scripts provide, and the navigation object the ship flies to and hacks in place.
#pragma once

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

// A tag as the hacking parts read it (the tagging side's taggable item offers it).
class IHackTag {
public:
    virtual ~IHackTag() = default;
    virtual bool IsFullyTagged() const = 0;
};
