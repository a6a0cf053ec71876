/*
 * Keeps a list of the enemies inside the trigger, each with those of its colliders that are
 * inside, and turns the list's changes between empty and non-empty into events. Trigger enter and
 * exit add and remove entries, while a sweep each frame drops what was destroyed in the meantime.
 * Whichever step empties the list starts a wait, and the next first enemy stops it. With
 * _alwaysEnabled the list stays empty and onFinded is raised once at start.
 */
#include "game/player/CheckEnemy.h"

#include <algorithm>

#include "game/ai/IEnemy.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

using engine::Collider;
using engine::Component;
using engine::Handle;

void CheckEnemy::DeclareFields(engine::Fields<CheckEnemy>& f) {
    f("_alwaysEnabled", &CheckEnemy::_alwaysEnabled);
}

void CheckEnemy::Start() {
    if (_alwaysEnabled) onFinded.Raise();
}

Component* CheckEnemy::EnemyOf(const Collider& collider) {
    for (Component* component : collider.gameObject().GetComponents<Component>())
        if (dynamic_cast<const AI::IEnemy*>(component)) return component;
    return nullptr;
}

CheckEnemy::NearEnemy* CheckEnemy::Find(const Component& enemy) {
    auto it = std::find_if(_enemies.begin(), _enemies.end(),
                           [&](const NearEnemy& near) { return near.enemy.Get() == &enemy; });
    return it == _enemies.end() ? nullptr : &*it;
}

void CheckEnemy::OnTriggerEnter(Collider& other) {
    if (_alwaysEnabled) return;
    Component* enemy = EnemyOf(other);
    if (!enemy) return;
    // Swept before the search: the sweep erases entries, which could leave the pointer from Find
    // dangling.
    DropGone();
    if (NearEnemy* near = Find(*enemy)) {
        near->colliders.emplace_back(other);
        return;
    }
    if (_enemies.empty()) {
        // An enemy that returns 3 s into the 5 s wait cancels it, so onForget is not raised, but
        // onFinded is raised again.
        StopAllRoutines();
        onFinded.Raise();
    }
    _enemies.push_back({Handle<Component>(enemy), {Handle<Collider>(other)}});
}

void CheckEnemy::OnTriggerExit(Collider& other) {
    if (_alwaysEnabled) return;
    Component* enemy = EnemyOf(other);
    NearEnemy* near = enemy ? Find(*enemy) : nullptr;
    if (!near) {
        DropGone();
        return;
    }
    std::erase_if(near->colliders, [&](const Handle<Collider>& c) { return c.Get() == &other; });
    if (near->colliders.empty()) {
        // The pointer's offset from the vector's start is the index to erase, so _enemies must not
        // change between Find and here.
        _enemies.erase(_enemies.begin() + (near - _enemies.data()));
        if (_enemies.empty()) StartForget();
    }
}

void CheckEnemy::Update() {
    DropGone();
}

void CheckEnemy::DropGone() {
    if (_enemies.empty()) return;
    for (NearEnemy& near : _enemies)
        std::erase_if(near.colliders, [](const Handle<Collider>& c) { return !c; });
    const auto dropped =
        std::erase_if(_enemies, [](const NearEnemy& near) { return !near.enemy || near.colliders.empty(); });
    if (dropped > 0 && _enemies.empty()) StartForget();
}

void CheckEnemy::StartForget() {
    StartRoutine(ForgetCO());
}

engine::Routine CheckEnemy::ForgetCO() {
    co_await engine::WaitSeconds(kForgetSeconds);
    onForget.Raise();
}

REGISTER_COMPONENT(CheckEnemy);

}  // namespace game
