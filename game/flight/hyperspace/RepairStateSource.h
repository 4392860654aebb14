// What a jump gate asks of the repair state it is given (a combat part): whether every module it
// needs is in place and repaired. A gate with none is never broken by it.
#pragma once

class RepairStateSource {
public:
    virtual ~RepairStateSource() = default;
    virtual bool IsFullyRepaired() const = 0;
};
