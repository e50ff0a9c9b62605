#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// Spawns the shop's short notices from their templates (templates/shop/<name>), each on a
// canvas of its own above the menus.
class NoticeSpawner {
public:
    // Notice shown when a purchase costs more coins than the player has.
    static constexpr std::string_view kNotEnoughCoins = "NotEnoughCoins";

    NoticeSpawner() = delete;

    // The notice's root, or null (with the reason in the log) when its template cannot be loaded.
    static engine::GameObject* Spawn(std::string_view noticeName);
};

}  // namespace Tumblekin
