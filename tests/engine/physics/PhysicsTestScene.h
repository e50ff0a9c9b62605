/*
 * Gives the physics tests a fresh world per test, short builders for common bodies, and a
 * component that logs contact events. A test builds its objects, advances them with Steps and then
 * reads body states or recorder logs. Nothing moves between calls to Steps, so settings changed
 * there apply from a known moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// A fresh runtime with the physics world installed, and helpers to build bodies.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that the world is installed into the new runtime. Some tests
        // call SetUp again to start over.
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::PhysicsWorld::Install();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static engine::GameObject* Object(const std::string& name, engine::Vec2 at, int layer = 0) {
        engine::GameObject* object = engine::CreateGameObject(name);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->SetLayer(layer);
        return object;
    }
    static engine::Rigidbody2D* Ball(const std::string& name, engine::Vec2 at, float radius = 0.5f, int layer = 0) {
        engine::GameObject* object = Object(name, at, layer);
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->radius = radius;
        return object->AddComponent<engine::Rigidbody2D>();
    }
    // Has no Rigidbody2D and so stays put. With the defaults its top is at y = 0.5, where a
    // default ball rests with its centre at 1.0.
    static engine::BoxCollider2D* Ground(engine::Vec2 at = {0, 0}, engine::Vec2 size = {20, 1}, int layer = 0) {
        engine::GameObject* object = Object("Ground", at, layer);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return box;
    }
    // Advances fixed steps only; work done at the end of a frame, such as destroying a broken
    // joint, needs Runtime's Frame.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().FixedStep();
    }
};

// Records every contact hook it hears, in order.
class ContactRecorder : public engine::Component {
public:
    // Holds its own copies, so a test can read them long after the callback. Trigger entries leave
    // points and relativeVelocity empty.
    struct Entry {
        std::string what;
        std::string other;
        std::vector<engine::ContactPoint2D> points;
        engine::Vec2 relativeVelocity;
    };
    std::vector<Entry> log;

    void OnCollisionEnter2D(engine::Collision2D& c) override { Record("CollisionEnter", c); }
    void OnCollisionExit2D(engine::Collision2D& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { log.push_back({"TriggerEnter", other.gameObject().name, {}, {}}); }
    void OnTriggerExit2D(engine::Collider2D& other) override { log.push_back({"TriggerExit", other.gameObject().name, {}, {}}); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : log) n += e.what == what;
        return n;
    }

private:
    void Record(const std::string& what, engine::Collision2D& c) {
        // The collider may be null, in which case the entry is kept with an empty name.
        log.push_back({what, c.collider() ? c.collider()->gameObject().name : "", c.contacts(), c.relativeVelocity()});
    }
};
