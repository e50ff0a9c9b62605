#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A solid piece of ink. As a falling box it folds each step from a long stroke into a square no
// larger than 5; as a steel bar it stays as drawn (its folding is switched off).
class solidEncre : public engine::Component {
public:
    const char* TypeName() const override { return "solidEncre"; }

    float xDim = 1.0f;
    float yDim = 1.0f;
    float DimChanger = 0.5f;
    engine::Handle<engine::GameObject> Box;
    engine::Handle<engine::GameObject> barAcier;

    static inline const Tuned<float> kSquareTolerance{"weapons", "solidEncre", "squareTolerance", 0.1f};
    static inline const Tuned<float> kLargestBox{"weapons", "solidEncre", "largestBox", 5.0f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
