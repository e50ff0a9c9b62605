#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A blast that carries an effect: switching the blast on switches its effect on.
class BombEffector : public engine::Component {
public:
    const char* TypeName() const override { return "BombEffector"; }

    // The effect switched on with the blast ("effet": effect).
    engine::Handle<engine::GameObject> Effet;

    void OnEnable() override;
};

}  // namespace Tumblekin
