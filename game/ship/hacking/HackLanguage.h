// The symbols a hack code is written in, as design data: a symbol is its index into the sprite
// names. A code is a short sequence of such symbols.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

class HackLanguage : public engine::Asset {
public:
    class HackCode {
    public:
        // An empty code, to be entered symbol by symbol.
        explicit HackCode(const HackLanguage* language = nullptr) : m_language(language) {}
        // length symbols, each drawn uniformly from the language's symbols by drawIndex(count).
        HackCode(int length, const HackLanguage* language, const std::function<int(int)>& drawIndex);

        void AddCharacter(int symbol) { m_code.push_back(symbol); }
        // Same length and the same symbol at every place.
        bool Matches(const HackCode& attempt) const { return m_code == attempt.m_code; }
        const std::vector<int>& GetCode() const { return m_code; }
        const HackLanguage* GetLanguage() const { return m_language; }

        const HackLanguage* m_language = nullptr;
        std::vector<int> m_code;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    int GetNumSprites() const { return static_cast<int>(m_spriteNames.size()); }
    const std::vector<std::string>& GetSpriteNames() const { return m_spriteNames; }

    std::vector<std::string> m_spriteNames;
};
