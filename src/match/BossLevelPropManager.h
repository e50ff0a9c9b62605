#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The alternative decorations of a boss map (authored hidden): one is shown per boss level, and
// since the game manager advances the index after every won boss level, consecutive boss levels
// cycle through them.
class BossLevelPropManager : public engine::Component {
public:
    const char* TypeName() const override { return "BossLevelPropManager"; }

    // The map's alternative decorations, authored hidden; the boss level's index picks the one shown.
    std::vector<engine::Handle<engine::GameObject>> props;

    void Awake() override;

    // The decoration index of the current kind of match, put back to 0 once it has run past the
    // end of `props` (the wrapped value is written back to the saved state).
    int ChooseDecoration() const;
};

}  // namespace Tumblekin
