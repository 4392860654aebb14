// The version text of the menus: the build's version display text, shown as it is (no language
// lookup), or the language layer's missing text when the build information holder is absent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TextSetter;

class ShowVersionBuildInfo : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateText(); }

    void UpdateText();

private:
    engine::Handle<TextSetter> m_versionInfoText;
};
