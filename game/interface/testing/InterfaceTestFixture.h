// A small interface to drive in tests: the shipped layer names, scripted input, an interaction
// stack, an occlusion manager, orthographic interface cameras whose world units are screen pixels
// (an 800 x 600 screen), and selectables with box colliders at pixel positions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/interaction/UISelectable.h"

namespace interface_test {

// A selectable that writes every call it gets into a shared log as "name.Call".
class RecordingSelectable : public UISelectable {
public:
    // Borrowed, not owned. While it is null the calls go unrecorded.
    std::vector<std::string>* log = nullptr;
    void Note(const char* call) {
        if (log) log->push_back(GetGameObject().GetName() + "." + call);
    }
    // HoldDown, OffDrag, PressDown and PressUp stop at the log. Drag, Release and the hover calls
    // go on to UISelectable after logging, so their entry stands ahead of anything the base class
    // sets off.
    void HoldDown() override { Note("HoldDown"); }
    void Drag(const InteractionData& d) override {
        Note("Drag");
        UISelectable::Drag(d);
    }
    void OffDrag(const InteractionData&) override { Note("OffDrag"); }
    void PressDown() override { Note("PressDown"); }
    void PressUp() override { Note("PressUp"); }
    void Release() override {
        Note("Release");
        UISelectable::Release();
    }
    void HoverOver() override {
        Note("HoverOver");
        UISelectable::HoverOver();
    }
    void Hovering() override {
        Note("Hovering");
        UISelectable::Hovering();
    }
    void HoverOff() override {
        Note("HoverOff");
        UISelectable::HoverOff();
    }
};

// A filter that logs what it hears as "name.Event" and answers as told.
class RecordingFilter : public UIInteractionFilter {
public:
    std::vector<std::string>* log = nullptr;
    // What the handlers return. They start out passing events through, so a filter blocks nothing
    // until a test changes its answer.
    EventResponse mouseAnswer = EventResponse::PassEventThrough;
    EventResponse buttonAnswer = EventResponse::PassEventThrough;
    EventResponse axisAnswer = EventResponse::PassEventThrough;
    EventResponse touchAnswer = EventResponse::PassEventThrough;
    EventResponse highlightAnswer = EventResponse::PassEventThrough;
    MouseVisibility visibility = MouseVisibility::Visible;
    // The hooks run after the call is logged and before the answer is read, so a hook may still
    // change what its handler returns.
    std::function<void()> onMouse;  // runs inside the mouse handler
    std::function<void()> onButton;
    std::function<void()> onAxis;
    std::function<void()> onEnter;  // runs inside OnEnterInputStack
    // Keeps the kind of every touch event heard, which the log's plain "Touch" does not tell.
    // TakeLog does not empty it.
    std::vector<TouchStatusEvent::TouchEventType> touches;

    void Note(const char* what) {
        if (log) log->push_back(GetGameObject().GetName() + "." + what);
    }
    MouseVisibility IsMouseVisible() override { return visibility; }
    EventResponse SendMouseEvent(MouseStatusEvent&) override {
        Note("Mouse");
        if (onMouse) onMouse();
        return mouseAnswer;
    }
    EventResponse SendButtonEvent(ButtonInputEvent&) override {
        Note("Button");
        if (onButton) onButton();
        return buttonAnswer;
    }
    EventResponse SendAxisEvent(AxisInputEvent&) override {
        Note("Axis");
        if (onAxis) onAxis();
        return axisAnswer;
    }
    void SendMouseBlank() override { Note("Blank"); }
    EventResponse SendHighlightPass() override {
        Note("HighlightPass");
        return highlightAnswer;
    }
    void SendHighlightBlock() override { Note("HighlightBlock"); }
    void OnEnterInputStack() override {
        Note("Enter");
        if (onEnter) onEnter();
    }
    void OnLeaveInputStack() override { Note("Leave"); }
    EventResponse SendTouchEvent(TouchStatusEvent& e) override {
        Note("Touch");
        touches.push_back(e.m_eventType);
        return touchAnswer;
    }
};

class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() {
        // Content goes in before the first object is created.
        runtime.SetContent(&content);
        // The screen size is static, so it outlasts the fixture until the destructor sets 1920 x
        // 1080 for the tests that follow.
        engine::Camera::SetScreenSize(800, 600);
        ui = engine::LayerMask::NameToLayer("UI");
        systemUi = engine::LayerMask::NameToLayer("SystemUI");
        popUp = engine::LayerMask::NameToLayer("PopUp");
        engine::GameObject* managers = runtime.CreateGameObject("Interface");
        stack = managers->AddComponent<UIInteractionStack>();
        occlusion = managers->AddComponent<UIOcclusionManager>();
    }
    ~InterfaceFixture() override { engine::Camera::SetScreenSize(1920, 1080); }

    // An orthographic camera at depth z looking along +z; world x, y are screen pixels.
    UIInteractionCamera* MakeCamera(const std::string& name, int32_t layers, float z = -100.0f) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        // The middle of the 800 x 600 screen, so that the view's lower left corner falls on world
        // (0, 0).
        o->GetTransform().SetPosition({400, 300, z});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half the height of the view: 2 * 300 = 600 units for 600 pixels, and 800 across by the
        // screen's proportions, which makes one unit one pixel.
        camera->SetOrthographicSize(300);
        camera->SetNearClipPlane(0.1f);
        o->SetActive(false);  // the interface camera registers once its fields are set
        auto* uiCamera = o->AddComponent<UIInteractionCamera>();
        uiCamera->SetCamera(camera);
        uiCamera->SetLayerMask(layers);
        o->SetActive(true);
        return uiCamera;
    }

    // A selectable of type T with a box collider centred at pixel (x, y), depth z.
    template <class T = RecordingSelectable>
    T* Make(const std::string& name, engine::Vector2 at, int layer, engine::Vector2 size = {100, 50}, float z = 0.0f,
            engine::GameObject* parent = nullptr) {
        // Created under its parent first and then placed in world space, so `at` stays a pixel
        // position whatever the parent's own place.
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        o->SetLayer(layer);
        o->GetTransform().SetPosition({at.x, at.y, z});
        // The size reaches half to each side: 100 x 50 at (400, 300) takes touches from x 350 to
        // 450 and y 275 to 325.
        o->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
        T* s = o->AddComponent<T>();
        // Settled at compile time, so T may be a type without a log.
        if constexpr (std::is_base_of_v<RecordingSelectable, T>) s->log = &log;
        s->SetInteractionEnabled(true);
        // Lets rays find the new collider, or its new place, without a frame being run first.
        engine::Physics::SyncTransforms();
        return s;
    }

    template <class F = RecordingFilter>
    F* MakeFilter(const std::string& name, int32_t sortLayer = 0,
                  UIInteractionStack::StackEntryType type = UIInteractionStack::StackEntryType::CurrentSceneLevel) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        F* f = o->AddComponent<F>();
        // The log is attached after AddComponent returns, so calls made to the filter while it is
        // being added are not recorded.
        if constexpr (std::is_base_of_v<RecordingFilter, F>) f->log = &log;
        // Both are set on a filter that already exists, so code that runs while it is being added
        // sees its default sorting and type.
        f->SetSortEquivalence(sortLayer);
        f->SetEntryType(type);
        return f;
    }

    void Step(int frames = 1) {
        // A fixed 1/30 s a frame keeps the timing the same on every machine; Step(3) is 0.1 s.
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 30);
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        // The swap leaves the log empty, so the next call returns just what was noted since this
        // one.
        out.swap(log);
        return out;
    }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};  // outlives the runtime that reads it
    engine::Runtime runtime;
    // Declared ahead of the input system, which keeps its address. Members are destroyed in
    // reverse order, so the script and the runtime are still there when the input system goes.
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
    UIInteractionStack* stack = nullptr;
    UIOcclusionManager* occlusion = nullptr;
    // Layer numbers, looked up by name in the constructor; -1 until then.
    int ui = -1, systemUi = -1, popUp = -1;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace interface_test
