// The UI in drawing order, for the front end to draw and the UI system to hit-test.
#pragma once

#include <vector>

#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

struct UiElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    Rect screenRect;
};

// Back to front: enabled canvases on active objects by sorting order (equal
// orders in creation order), and within each canvas its active objects in
// hierarchy order, the canvas object first. A canvas below another one draws
// its own part of the tree.
std::vector<UiElement> CollectUiElements(const Engine& engine);

}  // namespace engine
