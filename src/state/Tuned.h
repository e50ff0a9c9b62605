#pragma once

#include <type_traits>

#include "state/Tuning.h"

namespace Tumblekin {

// One designer's number, read from the tuning files (tuning/<file>.json, under <group>.<key>),
// with today's value as the default. It reads like the number it stands for:
//   static inline const Tuned<float> kSpeed{"weapons", "Sword", "speed", 40.0f};
//   body.AddForce(aim * kSpeed);
template <typename T>
class Tuned {
    static_assert(std::is_arithmetic_v<T>);

public:
    Tuned(const char* file, const char* group, const char* key, T fallback)
        : slot_(Tuning::Declare(file, group, key, std::is_integral_v<T>, static_cast<double>(fallback))),
          value_(fallback) {}

    operator T() const { return Get(); }
    T Get() const {
        if (generation_ != Tuning::Generation()) {
            value_ = static_cast<T>(Tuning::Value(slot_));
            generation_ = Tuning::Generation();
        }
        return value_;
    }

private:
    int slot_;
    mutable T value_;
    mutable int generation_ = -1;
};

}  // namespace Tumblekin
