/*
 * Boils the game's state down to one 64-bit number by feeding clocks, random state, objects and
 * saved values through a running hash. The hash depends on order as well as content, so recording
 * and replay must fold the same things in the same sequence; a change to that sequence makes the
 * digests in existing recordings mismatch.
 */
#include "app/StateDigest.h"

#include <cstring>
#include <string_view>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"

namespace Tumblekin {
namespace {

// FNV-1a over bytes: cheap and stable from machine to machine.
class Fold {
public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    // Hashes the raw bytes, so T must be a plain value without padding or pointers. Floating-point
    // values must therefore match bit for bit.
    template <class T>
    void Value(const T& value) {
        Bytes(&value, sizeof value);
    }
    // The length goes first to mark where a text ends; otherwise "ab" then "c" would hash like "a"
    // then "bc".
    void Text(std::string_view text) {
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    uint64_t result() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

void FoldClock(Fold& fold) {
    const engine::Runtime::Clock& clock = engine::Runtime::Get().clock();
    fold.Value(clock.time);
    fold.Value(clock.unscaledTime);
    fold.Value(clock.fixedSteps);
    fold.Value(clock.timeScale);
}

void FoldObjects(Fold& fold) {
    for (const engine::GameObject* object : engine::Runtime::Get().Objects()) {
        fold.Text(object->name);
        fold.Value(object->activeSelf());
        const engine::Transform& t = object->transform();
        const engine::Vec3 p = t.localPosition(), s = t.localScale();
        // Copied into a flat float array so that no struct padding gets into the hash.
        const float values[] = {p.x, p.y, p.z, t.localRotation(), s.x, s.y, s.z};
        fold.Bytes(values, sizeof values);
    }
}

void FoldStore(Fold& fold) {
    for (const auto& [key, value] : engine::Prefs::Store().Values()) {
        fold.Text(key);
        // The type's index keeps values of different types apart even when their bytes agree.
        fold.Value(value.index());
        std::visit(
            [&fold](const auto& v) {
                // A string object's own bytes hold a pointer, which changes from run to run, so
                // its characters are hashed instead.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) fold.Text(v);
                else fold.Value(v);
            },
            value);
    }
}

}  // namespace

uint64_t StateDigest::Compute() {
    Fold fold;
    FoldClock(fold);
    fold.Value(engine::Random::GameStateDigest());
    FoldObjects(fold);
    FoldStore(fold);
    return fold.result();
}

}  // namespace Tumblekin
