#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Template;
}

namespace Tumblekin {

// The map's general spawner: once the match runs and `startingDelay` has passed, it drops a
// random one of its templates at a random point of the box between `startPoint` and `endPoint`
// every `delay` seconds, for as long as its active time lasts. The active time runs from the
// moment the map is built, so the wait for the first touch uses part of it.
class CustomObjectDropper : public engine::Component {
public:
    const char* TypeName() const override { return "CustomObjectDropper"; }

    engine::Vec3 startPoint;  // world corners of the drop box (z orders the drops' drawing)
    // Opposite corner of the drop box. Units: world units.
    engine::Vec3 endPoint;
    // The templates drawn from at each drop.
    std::vector<std::shared_ptr<engine::Template>> objectToDrop;
    // Wait after the match starts before the first drop. Units: game seconds.
    float startingDelay = 0.0f;
    // Time between drops. Units: game seconds.
    float delay = 1.0f;
    // How long the dropper works, counted from when the map is built. Units: game seconds.
    float activeTimeInSeconds = 10.0f;

    void Start() override;
    void Update() override;

    // One drop: a copy of a random template at a random point, as a child of the dropper.
    engine::GameObject* Drop();

private:
    engine::Routine DropWhileActive();
    bool HasTemplates() const;
};

}  // namespace Tumblekin
