#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// An explosion that carries a push: switching the explosion on switches its push object on.
class explsionActiveKnockBack : public engine::Component {
public:
    const char* TypeName() const override { return "explsionActiveKnockBack"; }

    // The push object (a radial force field) switched on with the explosion.
    engine::Handle<engine::GameObject> KnockBack;

    void OnEnable() override;
};

}  // namespace Tumblekin
