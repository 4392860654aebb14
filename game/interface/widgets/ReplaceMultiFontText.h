// Puts a fixed, untranslated text into the text mesh on its object when created (a brand or a
// symbol that no language changes).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MultiFontTextMesh;

class ReplaceMultiFontText : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void ApplyNewText();
    // The same, for the editor.
    void UpdateTextFromInspector() { ApplyNewText(); }

    void SetNewText(std::string text) { newText = std::move(text); }

private:
    std::string newText = "Default Text";
    engine::Handle<MultiFontTextMesh> textMesh;
};
