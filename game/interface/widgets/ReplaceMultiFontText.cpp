/*
 * Finds the text mesh on its own object on waking and writes the stored UTF-8 text into it as
 * UTF-16.
 */
#include "game/interface/widgets/ReplaceMultiFontText.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(ReplaceMultiFontText);

void ReplaceMultiFontText::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "newText", newText); }

void ReplaceMultiFontText::Awake() {
    textMesh = GetGameObject().GetComponent<MultiFontTextMesh>();
    ApplyNewText();
}

void ReplaceMultiFontText::ApplyNewText() {
    // Empty before Awake has run or when the object has no such mesh; then the error is logged and
    // nothing is written.
    MultiFontTextMesh* mesh = textMesh.Get();
    if (!mesh) {
        DebugLogWrapper::LogError("ReplaceMultiFontText: the MultiFontTextMesh is missing", this);
        return;
    }
    mesh->SetBasicString(engine::Utf16::FromUtf8(newText));
    // Static, so it is called on the class and not on this mesh.
    MultiFontTextMesh::Commit();
}
