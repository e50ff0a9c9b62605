/*
 * Keeps a list of callable component methods, looked up by name, and checks and converts the text
 * arguments meant for them. AddAction fills the list, Find picks the entry that accepts a given
 * component, and CheckArgument tests a text against that entry's argument kind. The number parsers
 * share the same tests but fall back to 0 instead of reporting an error.
 */
#include "engine/ui/UIActions.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {
std::vector<UIActions::Action>& Actions() {
    static std::vector<UIActions::Action> actions;
    return actions;
}

bool IsInt(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12px fails, as do a leading space and a number too large
    // for int.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool IsFloat(const std::string& text, float& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

const char* KindName(UIActions::ArgumentKind kind) {
    switch (kind) {
        case UIActions::ArgumentKind::None: return "no argument";
        case UIActions::ArgumentKind::Int: return "a whole number";
        case UIActions::ArgumentKind::Float: return "a number";
        case UIActions::ArgumentKind::Bool: return "true or false";
        case UIActions::ArgumentKind::String: return "a text";
    }
    return "?";
}
}  // namespace

void UIActions::AddAction(Action action) {
    // Find looks from the newest, so registering a method again takes over.
    Actions().push_back(std::move(action));
}

// The pointer refers into the list, so use it before the next AddAction or Clear.
const UIActions::Action* UIActions::Find(const Component& component, std::string_view method) {
    const auto& actions = Actions();
    // Latest first, so a re-registration wins.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        if (it->method == method && it->accepts(component)) return &*it;
    return nullptr;
}

bool UIActions::CheckArgument(const Action& action, const std::string& argument, std::string& error) {
    int i = 0;
    float f = 0.0f;
    bool ok = true;
    switch (action.argument) {
        case ArgumentKind::None: ok = argument.empty(); break;
        case ArgumentKind::Int: ok = IsInt(argument, i); break;
        case ArgumentKind::Float: ok = IsFloat(argument, f); break;
        case ArgumentKind::Bool: ok = argument == "true" || argument == "false"; break;
        case ArgumentKind::String: ok = true; break;
    }
    if (!ok)
        error = "argument \"" + argument + "\" of " + action.method + " should be " + KindName(action.argument);
    return ok;
}

void UIActions::Clear() { Actions().clear(); }

int UIActions::ParseInt(const std::string& text) {
    int value = 0;
    // A failed test can still have stored a number, such as 12 from 12px, so value counts only on
    // success.
    return IsInt(text, value) ? value : 0;
}

float UIActions::ParseFloat(const std::string& text) {
    float value = 0.0f;
    return IsFloat(text, value) ? value : 0.0f;
}

bool UIActions::ParseBool(const std::string& text) { return text == "true"; }

}  // namespace engine
