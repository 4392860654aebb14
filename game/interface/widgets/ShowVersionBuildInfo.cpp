/*
 * Hands a text to the TextSetter each time UpdateText runs, which happens on every enable. Version
 * information that arrives between two enables shows at the next one, and without a target nothing
 * is done.
 */
#include "game/interface/widgets/ShowVersionBuildInfo.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(ShowVersionBuildInfo);

void ShowVersionBuildInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_versionInfoText", m_versionInfoText);
}

void ShowVersionBuildInfo::UpdateText() {
    TextSetter* target = m_versionInfoText.Get();
    if (!target) return;
    // The version string is converted from UTF-8 because processed strings hold UTF-16; the 0 is
    // the default font index.
    if (VersionInfo* info = VersionInfo::Instance())
        target->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(info->GetVersionString()), 0));
    else
        target->SetText(PreProcessedString::Missing()->GetProcessed());
}
