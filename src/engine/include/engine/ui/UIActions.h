#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

// Operations of game components that the scene data may bind to buttons by
// name. A component registers each once, next to its ComponentRegistration:
//   engine::UIActions::Register<CustomGameManager>("OnClickPlay", &CustomGameManager::OnClickPlay);
//   engine::UIActions::Register<CustomGameManager>("ChangeLevel", &CustomGameManager::ChangeLevel);
// Methods take nothing, or one int, float, bool or text argument; the scene
// gives the argument as text and it is converted when the action runs.
class UIActions {
public:
    enum class ArgumentKind { None, Int, Float, Bool, String };
    using Invoker = std::function<void(Component& component, const std::string& argument)>;

    struct Action {
        std::string method;
        ArgumentKind argument = ArgumentKind::None;
        std::function<bool(const Component&)> accepts;  // the component is a T (or derived)
        Invoker invoke;
    };

    template <class T> static void Register(std::string method, void (T::*function)()) {
        Add<T>(std::move(method), ArgumentKind::None,
               [function](Component& c, const std::string&) { (static_cast<T&>(c).*function)(); });
    }
    template <class T> static void Register(std::string method, void (T::*function)(int)) {
        Add<T>(std::move(method), ArgumentKind::Int, [function](Component& c, const std::string& a) {
            (static_cast<T&>(c).*function)(ParseInt(a));
        });
    }
    template <class T> static void Register(std::string method, void (T::*function)(float)) {
        Add<T>(std::move(method), ArgumentKind::Float, [function](Component& c, const std::string& a) {
            (static_cast<T&>(c).*function)(ParseFloat(a));
        });
    }
    template <class T> static void Register(std::string method, void (T::*function)(bool)) {
        Add<T>(std::move(method), ArgumentKind::Bool, [function](Component& c, const std::string& a) {
            (static_cast<T&>(c).*function)(ParseBool(a));
        });
    }
    template <class T> static void Register(std::string method, void (T::*function)(std::string)) {
        Add<T>(std::move(method), ArgumentKind::String,
               [function](Component& c, const std::string& a) { (static_cast<T&>(c).*function)(a); });
    }
    template <class T> static void Register(std::string method, void (T::*function)(const std::string&)) {
        Add<T>(std::move(method), ArgumentKind::String,
               [function](Component& c, const std::string& a) { (static_cast<T&>(c).*function)(a); });
    }

    // The action registered under `method` for this component's class (or a base); null if none.
    static const Action* Find(const Component& component, std::string_view method);
    // Checks an argument text against the action's kind; false with `error` saying what is wrong.
    static bool CheckArgument(const Action& action, const std::string& argument, std::string& error);
    static void Clear();  // tests

    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    static bool ParseBool(const std::string& text);

private:
    template <class T> static void Add(std::string method, ArgumentKind kind, Invoker invoker) {
        static_assert(std::is_base_of_v<Component, T>, "UI actions are methods of components");
        Action action;
        action.method = std::move(method);
        action.argument = kind;
        action.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        action.invoke = std::move(invoker);
        AddAction(std::move(action));
    }
    static void AddAction(Action action);
};

// One click action as the scene data gives it: the object (by path in the
// file), the component type on it, the method's registered name and, for
// methods that take one, the argument as text.
struct UIActionBinding {
    Handle<GameObject> target;
    std::string component;
    std::string method;
    std::string argument;
};

}  // namespace engine
