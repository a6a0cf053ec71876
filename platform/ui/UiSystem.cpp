/*
 * Turns the frame's pointer state into calls on UI components, after the queued requests have run.
 * A press picks the handler under the pointer and remembers it by handle; drags and the release go
 * to that handler wherever the pointer has moved, and a click follows only if the release is over
 * it again.
 */
#include "platform/ui/UiSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiElements.h"

namespace engine {

namespace {

bool CatchesPointer(const GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->raycastTarget() && graphic->isActiveAndEnabled()) return true;
    return false;
}

Component* NearestHandler(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (component->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get()))
                return component.get();
    return nullptr;
}

template <class Call>
void Deliver(Component& handler, const char* what, Call call) {
    Engine::Guarded(handler, what, [&] { call(dynamic_cast<PointerHandler&>(handler)); });
}

}  // namespace

void UiSystem::Queue(std::function<void()> request) {
    _requests.push_back(std::move(request));
}

Component* UiSystem::HandlerAt(Vec2 screenPoint) const {
    std::vector<UiElement> elements = CollectUiElements(Engine::Current());
    // Walks from the front. The first catching element ends the search even when it finds no
    // handler, so a plain graphic blocks whatever lies behind it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->screenRect.Contains(screenPoint) && CatchesPointer(*it->object))
            return NearestHandler(*it->object);
    return nullptr;
}

void UiSystem::AfterUpdate(float) {
    RunRequests();
    RoutePointer();
}

void UiSystem::RunRequests() {
    std::vector<std::function<void()>> requests;
    // Emptying the member first lets a request queue another: that one waits for the next frame
    // instead of growing the vector being iterated.
    requests.swap(_requests);
    for (auto& request : requests) request();
}

void UiSystem::RoutePointer() {
    const Vec2 point = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        Component* target = HandlerAt(point);
        _pressed = Handle<Component>(target);
        if (target) Deliver(*target, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(point); });
        return;
    }
    Component* pressed = _pressed.Get();
    if (!pressed) return;
    if (Input::GetPointer()) {
        if (pressed->isActiveAndEnabled())
            Deliver(*pressed, "OnDrag", [&](PointerHandler& h) { h.OnDrag(point); });
        return;
    }
    if (!Input::GetPointerUp()) return;
    // Reset before the disabled check, so a handler switched off during the press does not stay
    // remembered.
    _pressed.Reset();
    if (!pressed->isActiveAndEnabled()) return;
    Deliver(*pressed, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(point); });
    // Compares handlers, not graphics: pressing a button's label and releasing on its background
    // still clicks.
    if (HandlerAt(point) == pressed)
        Deliver(*pressed, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(point); });
}

}  // namespace engine
