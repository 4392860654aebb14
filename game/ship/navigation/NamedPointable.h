// A hint-arrow target that can be renamed. The missions' hint arrows implement it; ship parts
// name their targets through it without knowing the mission code.
#pragma once

#include <string>

class NamedPointable {
public:
    virtual ~NamedPointable() = default;
    virtual void SetName(const std::string& name) = 0;
};
