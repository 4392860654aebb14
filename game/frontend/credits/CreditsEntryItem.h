// One line of the credits roll: shows a credits item's title, text and small text as written, and
// a logo's picture at its own size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}
class LayoutGrid;
class TextSetter;
struct CreditsItem;

class CreditsEntryItem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUp(const CreditsItem& item);

    engine::Handle<TextSetter> m_titleText;
    engine::Handle<TextSetter> m_mainText;
    engine::Handle<TextSetter> m_smallText;
    engine::Handle<engine::Renderer> m_iconSprite;
    engine::Handle<LayoutGrid> m_layoutGrid;
};
