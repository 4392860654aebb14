// Base of design-data assets loaded from content: immutable once loaded, shared, and alive for
// the whole run (the content library owns them). Known by name; content refers to them by path.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

class Asset : public Object {
public:
    // Content path relative to the content root, e.g. "catalogues/roles/Engineer.json".
    const std::string& GetContentPath() const { return m_contentPath; }
    void SetContentPath(std::string path) { m_contentPath = std::move(path); }

    // What identifier fields name this asset by (its name unless the type says otherwise).
    virtual std::string GetIdentifierName() const { return GetName(); }

    virtual void VisitFields(FieldVisitor& visitor) {}
    // Called once every field (and referenced asset) is loaded.
    virtual void OnLoaded() {}

private:
    std::string m_contentPath;
};

// A plain text asset (a ".txt" file in content).
class TextAsset final : public Asset {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

}  // namespace engine
