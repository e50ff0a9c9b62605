#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// A small number per concrete component class. Lookups by type compare these numbers with a
// table that learns, once per class, whether that class is the type asked for, instead of
// walking the class hierarchy for every component they pass.
class ComponentType {
public:
    static int IdOf(const std::type_info& type);
    template <class T> static int IdOf() {
        static const int id = IdOf(typeid(T));
        return id;
    }

    enum class Answer : std::int8_t { Unknown, No, Yes };
    // The remembered answers for "is a component of class id a T?", indexed by id.
    template <class T> static std::vector<Answer>& AnswersFor() {
        static std::vector<Answer> answers;
        return answers;
    }
};

}  // namespace engine
