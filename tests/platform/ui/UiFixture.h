// A quiet engine with a phone-sized screen and helpers to lay out UI in pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiFixture() { Screen::Reset(); }
    ~UiFixture() override { Screen::Reset(); }

    GameObject& AddCanvas(std::string name, int sortingOrder = 0) {
        GameObject& object = engine.CreateObject(std::move(name));
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // An element whose rectangle is `placement`, in pixels from its parent's lower left corner.
    GameObject& AddElement(std::string name, GameObject& parent, Rect placement) {
        GameObject& object = engine.CreateObject(std::move(name), &parent.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({{0, 0}, {0, 0}});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(placement.min());
        rect.SetSizeDelta(placement.size());
        return object;
    }

    // An element with an image that catches the pointer, and the control `T` on it.
    template <class T>
    T& AddControl(std::string name, GameObject& parent, Rect placement) {
        GameObject& object = AddElement(std::move(name), parent, placement);
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    void PointerDown(Vec2 at) {
        Input::SetPointer(at, true);
        engine.Step(kFrame);
    }
    void PointerUp(Vec2 at) {
        Input::SetPointer(at, false);
        engine.Step(kFrame);
    }
    void Tap(Vec2 at) {
        PointerDown(at);
        PointerUp(at);
    }

    LogCatcher log;
    Engine engine;
};

}  // namespace engine::testing
