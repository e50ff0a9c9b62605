#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The station: each track's warning light glows red while its train is within reach of the
// arena and dims to a faint green once the train is far off.
class GareManager : public engine::Component {
public:
    const char* TypeName() const override { return "GareManager"; }

    // The first train; AlarmeHaut warns of it.
    engine::Handle<engine::GameObject> Train1;
    // The second train; AlarmeBas warns of it.
    engine::Handle<engine::GameObject> Train2;
    // The warning light of Train1 (the upper light).
    engine::Handle<engine::GameObject> AlarmeHaut;
    // The warning light of Train2 (the lower light).
    engine::Handle<engine::GameObject> AlarmeBas;

    // A train within this distance of the arena's centre line turns its light red. Units: world units.
    static inline const Tuned<float> kWarningDistance{"match", "GareManager", "warningDistance", 80.0f};
    // Light colour while the train is far off (faint green).
    static constexpr engine::Color kClearLight{0.0f, 0.2f, 0.0f, 0.3f};
    // Light colour while the train is near (red).
    static constexpr engine::Color kWarningLight{1.0f, 0.0f, 0.0f, 0.3f};

    void Update() override;

private:
    static void ShowWarning(const engine::Handle<engine::GameObject>& train,
                            const engine::Handle<engine::GameObject>& light);
};

}  // namespace Tumblekin
