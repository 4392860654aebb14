// The banner that names an area on arrival: the name for 7 s, and a warning from 1 s to 6 s when
// enemies are known there or the area asks for one. A second arrival runs alongside the first.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaData;
class TextSetter;

class AreaArriveInfoDisplay : public engine::Component {
public:
    static constexpr float c_nameSeconds = 7.0f;
    static constexpr float c_warningDelaySeconds = 1.0f;
    static constexpr float c_warningSeconds = 5.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void ShowForNewArea(AreaData* area);

    // The texts last set, as shown.
    const std::string& GetMainText() const { return m_mainTextValue; }
    const std::string& GetWarningText() const { return m_warningTextValue; }

    engine::Handle<TextSetter> m_mainText;
    engine::Handle<TextSetter> m_warningText;
    engine::Handle<engine::GameObject> m_mainHierarchy;
    engine::Handle<engine::GameObject> m_warningHierarchy;

private:
    engine::Routine ShowMain();
    engine::Routine ShowWarning();

    std::string m_mainTextValue;
    std::string m_warningTextValue;
};
