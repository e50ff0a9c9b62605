#pragma once

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The impact effect that the hit model shows at strong hits carries a radial push; the heavy
// members tune that push and its reach for their own blows.
class ImpactEffect {
public:
    // The impact effect of the weapon's hit model (the registry's for the human fighter): moved
    // under the wielder's root, its push set to `push` and its circle to `radius`. Null when the
    // weapon has none.
    static engine::GameObject* Configure(engine::GameObject& weapon, float push, float radius);
    // The same effect without changing its push (the light saber only moves it).
    static engine::GameObject* Take(engine::GameObject& weapon);
};

}  // namespace Tumblekin
