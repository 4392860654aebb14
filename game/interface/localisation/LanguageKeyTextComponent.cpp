/*
 * Sets the text at Awake and again on the catalogue's language-change event, through the SetText
 * that a derived class supplies. ProcessedText and ShowOnTarget are the helpers for it: the first
 * looks a key up, the second does nothing once the target is gone. OnDestroy unsubscribes from the
 * catalogue remembered at Awake, not from whichever is current.
 */
#include "game/interface/localisation/LanguageKeyTextComponent.h"

#include "engine/core/GameObject.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"

void LanguageKeyTextComponent::Awake() {
    if (!m_textMesh) m_textMesh = GetGameObject().GetComponent<TextSetter>();
    if (LanguageCatalogue* catalogue = LanguageCatalogue::Instance()) {
        // The callback holds a handle instead of this, so a call after the component is gone does
        // nothing.
        engine::Handle<LanguageKeyTextComponent> self(this);
        m_subscription = catalogue->OnLanguageChanged.Subscribe([self] {
            if (LanguageKeyTextComponent* component = self.Get()) component->OnLanguageChanged();
        });
        m_subscribedCatalogue = catalogue;
    }
    SetText();
}

void LanguageKeyTextComponent::OnDestroy() {
    if (LanguageCatalogue* catalogue = m_subscribedCatalogue.Get())
        catalogue->OnLanguageChanged.Unsubscribe(m_subscription);
    m_subscribedCatalogue.Reset();
}

void LanguageKeyTextComponent::ShowOnTarget(ProcessedStringPtr text) {
    if (TextSetter* target = m_textMesh.Get()) target->SetText(std::move(text));
}

ProcessedStringPtr LanguageKeyTextComponent::ProcessedText(const std::string& key) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}
