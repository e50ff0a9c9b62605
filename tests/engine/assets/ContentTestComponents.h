#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::test {

// Small component types the loader tests build content from; registered in
// ContentTestComponents.cpp under the names the test files use.

enum class Speed { Slow = 0, Fast = 1, Blazing = 7 };

struct ClickTarget {
    Handle<GameObject> target;
    std::string method;
};

// Its fields share their names with the keys of a component entry itself.
class Shape : public Component {
public:
    const char* TypeName() const override { return "Shape"; }
    std::string type = "circle";
    bool enabled = false;
};

class Spinner : public Component {
public:
    const char* TypeName() const override { return "Spinner"; }
    float speed = 1.0f;
    int count = 0;
    bool clockwise = false;
    std::string label;
    Vec2 offset;
    Color tint;
    Speed pace = Speed::Slow;
    std::vector<int> steps;
};

class Button : public Component {
public:
    const char* TypeName() const override { return "Button"; }
    std::vector<ClickTarget> onClick;
};

// Records what its fields held when the engine first woke it.
class Linker : public Component {
public:
    const char* TypeName() const override { return "Linker"; }
    void Awake() override {
        sawOther = other.Get() != nullptr;
        sawSpinner = spinner.Get() != nullptr;
        spinnerSpeedAtAwake = spinner ? spinner->speed : -1.0f;
    }
    Handle<GameObject> other;
    Handle<Spinner> spinner;
    std::shared_ptr<Template> spawn;
    bool sawOther = false;
    bool sawSpinner = false;
    float spinnerSpeedAtAwake = -1.0f;
};

}  // namespace engine::test
