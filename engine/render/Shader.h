// A shader as content: the name of the program the renderer draws a material with. Materials
// without one draw with the default program.
#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace engine {

class Shader final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;
    const std::string& GetProgramName() const { return m_programName; }
    void SetProgramName(std::string name) { m_programName = std::move(name); }

private:
    std::string m_programName;
};

}  // namespace engine
