/*
 * Sorts objects into kinds by the type names of their components and gives each kind its colour.
 * An object's kind is found by climbing from it through its parents and asking, component by
 * component, for the kind of the type name; the first answer other than Plain ends the climb.
 */
#include "platform/frontend/ObjectKind.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine::frontend {

namespace {

// Names must match exactly, case included; a type that is not listed here and does not end in
// "Door" counts as Plain.
constexpr std::pair<std::string_view, ObjectKind> kKindsByType[] = {
    {"Character", ObjectKind::Player},
    {"CharacterController", ObjectKind::Player},
    {"Key", ObjectKind::Key},
    {"Card", ObjectKind::Key},
    {"Note", ObjectKind::Note},
    {"Code", ObjectKind::Note},
    {"Enemy", ObjectKind::Enemy},
    {"AIEnemy", ObjectKind::Enemy},
    {"AIBrain", ObjectKind::Enemy},
    {"Kid", ObjectKind::Figure},
    {"EnemyMoveForward", ObjectKind::Figure},
    {"GhostTriggerEnemy", ObjectKind::Figure},
    {"Scrimer", ObjectKind::Figure},
    {"DeathScrimer", ObjectKind::Figure},
};

}  // namespace

ObjectKind KindOfComponent(std::string_view typeName) {
    for (auto [type, kind] : kKindsByType)
        if (type == typeName) return kind;
    // Every kind of door, the fake one and the lobby's included.
    if (typeName.ends_with("Door")) return ObjectKind::Door;
    return ObjectKind::Plain;
}

// The nearest object wins: a Key component on a child of a Character makes the child a Key. Within
// one object the order of its components decides.
ObjectKind KindOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components())
            if (ObjectKind kind = KindOfComponent(component->TypeName()); kind != ObjectKind::Plain)
                return kind;
    }
    return ObjectKind::Plain;
}

// The alpha comes from `own` for each kind, so a translucent object stays translucent in its new
// colour.
Color KindColor(ObjectKind kind, Color own) {
    switch (kind) {
        case ObjectKind::Player:
            return {0.35f, 0.85f, 0.5f, own.a};
        case ObjectKind::Door:
            return {0.62f, 0.36f, 0.16f, own.a};
        case ObjectKind::Key:
            return {1.0f, 0.82f, 0.1f, own.a};
        case ObjectKind::Note:
            return {0.93f, 0.9f, 0.78f, own.a};
        case ObjectKind::Enemy:
            return {0.85f, 0.08f, 0.06f, own.a};
        case ObjectKind::Figure:
            return {0.62f, 0.78f, 0.95f, own.a};
        case ObjectKind::Plain:
            break;
    }
    return own;
}

}  // namespace engine::frontend
