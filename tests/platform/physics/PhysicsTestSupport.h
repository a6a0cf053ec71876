// A small world builder for the physics tests and a component that writes down the trigger
// hooks its object receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine::physicstest {

// Each hook as "<own object> <Enter|Stay|Exit> <other collider's object>".
class ContactLog final : public Component {
public:
    inline static std::vector<std::string>* sink = nullptr;

    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
    void Write(const char* hook, Collider& other) {
        if (sink) sink->push_back(gameObject().name() + " " + hook + " " + other.gameObject().name());
    }
};

// Builders are public so that tables of cases can use them.
class PhysicsTest : public ::testing::Test {
public:
    PhysicsTest() { ContactLog::sink = &events; }
    ~PhysicsTest() override { ContactLog::sink = nullptr; }

    GameObject& Object(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent);
        o.transform().SetPosition(position);
        return o;
    }
    BoxCollider& Box(GameObject& o, Vec3 size, bool trigger = false) {
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    // A static box, logging its contacts.
    GameObject& BoxAt(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        GameObject& o = Object(name, position);
        Box(o, size, trigger);
        o.AddComponent<ContactLog>();
        return o;
    }
    Rigidbody& Body(GameObject& o, bool gravity = false) {
        auto& body = o.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }
    // A floor whose top is at y = 0.
    GameObject& Floor(float halfWidth = 20.0f) {
        GameObject& floor = Object("floor", {0, -0.5f, 0});
        Box(floor, {halfWidth * 2, 1, halfWidth * 2});
        return floor;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    engine::testing::LogCatcher log;
    Engine engine;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace engine::physicstest
