// Gives a taggable item its label from a language key when it starts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TaggableItem;

class TaggableItemNamedText : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<TaggableItem> m_taggableItem;
    std::string m_namedText;
};
