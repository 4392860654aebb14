// What mission control asks of the mission's end detection (a missions part): whether the mission
// is ending, ending it at once, and holding the end while something must finish first.
#pragma once

class MissionEndSource {
public:
    virtual ~MissionEndSource() = default;
    virtual bool IsEnding() const = 0;
    virtual void EndMissionNow() = 0;
    virtual void SetMissionEndBlocked(bool isBlocked) = 0;
};
