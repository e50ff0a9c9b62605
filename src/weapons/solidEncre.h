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

    // The piece's target width this step as it folds into a square. Units: world units (scale).
    float xDim = 1.0f;
    // The piece's target height this step. Units: world units (scale).
    float yDim = 1.0f;
    // How much a square box shrinks per step while wider than 5. Units: world units per step.
    float DimChanger = 0.5f;
    // The box picture, shown when the piece is a falling box.
    engine::Handle<engine::GameObject> Box;
    // The steel bar picture, shown when the piece is a bar ("barre d'acier").
    engine::Handle<engine::GameObject> barAcier;

    // A box counts as square once its sides differ by less than this. Units: world units.
    static inline const Tuned<float> kSquareTolerance{"weapons", "solidEncre", "squareTolerance", 0.1f};
    // A square box shrinks until it is no larger than this. Units: world units.
    static inline const Tuned<float> kLargestBox{"weapons", "solidEncre", "largestBox", 5.0f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
