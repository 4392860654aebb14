/*
 * Looks up the display name on the first request and keeps it; a non-null name given earlier
 * through SetObjectName is returned without any lookup.
 */
#include "game/ship/tractorbeam/ITractorBeamAlignmentTarget.h"

#include "game/interface/localisation/LanguageCatalogue.h"

ProcessedStringPtr ITractorBeamAlignmentTarget::GetObjectName() {
    if (!m_cachedName) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        m_cachedName =
            (catalogue ? catalogue->GetNamedText(m_objectName) : PreProcessedString::Missing())->GetProcessed();
    }
    return m_cachedName;
}
