/*
 * Looks a key up in the catalogue and passes the result to the subclass's SetText, using the
 * missing text when no catalogue exists.
 */
#include "game/interface/localisation/TextSetter.h"

#include "game/interface/localisation/LanguageCatalogue.h"

void TextSetter::SetTextFromLanguageString(const std::string& languageKey) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    SetText(catalogue ? catalogue->GetNamedText(languageKey)->GetProcessed()
                      : PreProcessedString::Missing()->GetProcessed());
}
