// Writes a few language texts to the log once the language is chosen at start-up: each key in the
// current language and in every other language the loaded chunks hold, so a headless run shows
// that every language resolves. Then it switches itself off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LanguageTextReport final : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetKeys(std::vector<std::string> keys) { m_keys = std::move(keys); }

private:
    std::vector<std::string> m_keys;
};
