// Base of the components that set a text setter from language keys chosen in the scene: at
// creation it finds its target (a text setter on the same object when none is set), sets the
// text once and sets it again at every language change until it is destroyed.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

class LanguageCatalogue;

class LanguageKeyTextComponent : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Sets the target's text from the keys.
    virtual void SetText() = 0;
    void OnLanguageChanged() { SetText(); }

    TextSetter* GetTextSetter() const { return m_textMesh.Get(); }
    void SetTextSetter(TextSetter* target) { m_textMesh = target; }

protected:
    void ShowOnTarget(ProcessedStringPtr text);
    static ProcessedStringPtr ProcessedText(const std::string& key);

    engine::Handle<TextSetter> m_textMesh;

private:
    engine::Handle<LanguageCatalogue> m_subscribedCatalogue;
    engine::SubscriptionId m_subscription = 0;
};
