/*
 * Picks which of up to four views is active from the screen's width and height, and records the
 * reference resolution and match value that go with the choice. Awake resolves the views and
 * applies the first choice; after that Update compares the screen's size with the last one handled
 * and runs SetOrientation again when they differ. The landscape and portrait views are both
 * required, while the tablet views are optional.
 */
#include "game/interface/layout/OrientationSwitcher.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(OrientationSwitcher);

namespace {
// An empty handle is skipped, and SetActive is called only when the view's own flag differs from
// the one wanted.
void Show(const engine::Handle<engine::GameObject>& view, bool shown) {
    if (view && view->GetActiveSelf() != shown) view->SetActive(shown);
}
}  // namespace

void OrientationSwitcher::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "landscape", landscape);
    engine::Field(v, "portrait", portrait);
    engine::Field(v, "landscapeTablet", landscapeTablet);
    engine::Field(v, "portraitTablet", portraitTablet);
    engine::Field(v, "landscapeRR", landscapeRR);
    engine::Field(v, "portraitRR", portraitRR);
}

void OrientationSwitcher::Awake() {
    SetupComponents();
    // Checked after the lookup by name, so a view that the scene left unset but that exists as a
    // child passes.
    if (!landscape || !portrait) {
        DebugLogWrapper::LogError("Landscape or Portrait view missing in OrientationSwitcher", this);
        GetGameObject().SetActive(false);
        return;
    }
    SetOrientation();
}

// The interface fills the screen, so the switcher's rectangle is the screen's.
void OrientationSwitcher::Update() {
    const engine::Vector2 size(static_cast<float>(engine::Screen::GetWidth()),
                               static_cast<float>(engine::Screen::GetHeight()));
    if (size.x != m_lastSize.x || size.y != m_lastSize.y) SetOrientation(size.x, size.y);
}

void OrientationSwitcher::SetupComponents() {
    engine::Transform& own = GetGameObject().GetTransform();
    // A view already set is kept, so the child's name matters just for empty handles.
    const auto fill = [&own](engine::Handle<engine::GameObject>& view, const char* name) {
        if (view) return;
        if (engine::Transform* child = own.Find(name)) view = &child->GetGameObject();
    };
    fill(landscape, "Landscape");
    fill(portrait, "Portrait");
    fill(landscapeTablet, "LandscapeTablet");
    fill(portraitTablet, "PortraitTablet");
}

void OrientationSwitcher::SetOrientation() {
    SetOrientation(static_cast<float>(engine::Screen::GetWidth()), static_cast<float>(engine::Screen::GetHeight()));
}

void OrientationSwitcher::SetOrientation(float width, float height) {
    // Stored before the checks, so a size that leads to no choice is not tried again on each
    // frame. The checks also keep zero out of the division below.
    m_lastSize = {width, height};
    if (!landscape || !portrait || width <= 0.0f || height <= 0.0f) return;
    // A square screen is landscape.
    const bool vertical = height > width;
    Show(landscape, !vertical);
    Show(portrait, vertical);
    m_referenceResolution = vertical ? portraitRR : landscapeRR;
    m_matchWidthOrHeight = vertical ? 0.8f : 0.2f;
    // Long side over short side, so one cut-off serves both orientations: 1440 x 1920 gives 1.33
    // and counts as a tablet, 1080 x 1920 gives 1.78 and does not, and exactly 1.5 does not
    // either.
    ToggleView(vertical, std::max(width, height) / std::min(width, height) < TABLETRATIOCUTOFF);
}

void OrientationSwitcher::ToggleView(bool vertical, bool tablet) {
    // Without landscapeTablet, a tablet-shaped screen falls through to the ordinary pair.
    if (tablet && landscapeTablet) {
        Show(landscapeTablet, !vertical);
        Show(portraitTablet, vertical);
        Show(landscape, false);
        Show(portrait, false);
        return;
    }
    // Clears a tablet view left active from an earlier, squarer size.
    if (landscapeTablet) {
        Show(landscapeTablet, false);
        Show(portraitTablet, false);
    }
    Show(landscape, !vertical);
    Show(portrait, vertical);
}
