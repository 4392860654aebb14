// Holds a scroll area still at its start on tablets, whose taller screens show all of its
// contents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ScrollableArea;

class TabletScrollDisabler : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    static bool IsProbablyTablet();

private:
    engine::Handle<ScrollableArea> m_scrollableArea;
};
