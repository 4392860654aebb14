// Hack an object: done while the object's own hacked flag is set.
#pragma once

#include "game/missions/objectives/MissionObjectiveScanObject.h"

class HackableObject;

class MissionObjectiveHackObject : public MissionObjectiveObjectFlag {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;
    // The area the locator beside the hackable records.
    AreaData* GetAssociatedArea() const override;

    engine::Handle<HackableObject> m_hackable;

protected:
    bool IsObjectDone() const override;
};
