#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tumblekin {

class Player;
class RightJoystickTouchContoller;

// What the autoplay bot looks at on the screen, found without searching the whole scene every
// frame: the menu and result images are looked up once per scene load, the buttons, the fighters
// and the aim stick every few frames (dialogs and fighters come and go within a scene), and in
// between the bot reads what it found, skipping anything switched off or destroyed since.
class AutoplayBotScreen {
public:
    // How often the buttons, fighters and stick are gathered again.
    static constexpr int kFramesBetweenScans = 6;

    enum class Sight { MainMenu, YouWinImg, Win, YouLoseImg, Lose, Survival, Count };

    // Call once a frame before asking anything.
    void Refresh();

    bool Visible(Sight sight) const;
    // The first shown button of that name, as a person sees it (optionally only if it can be pressed).
    engine::Button* VisibleButton(std::string_view name, bool interactable = true) const;
    std::vector<engine::Button*> VisibleButtons() const;
    std::vector<Player*> Fighters() const;
    bool AnyFighter() const;
    RightJoystickTouchContoller* Stick() const;

private:
    void ResolveSights();
    void Scan();

    int sceneLoad_ = -1;
    int framesToScan_ = 0;
    // Every root of the path's first name holds one candidate (the scene may briefly hold two).
    std::vector<engine::Handle<engine::GameObject>> sights_[static_cast<int>(Sight::Count)];
    std::vector<engine::Handle<engine::Button>> buttons_;
    std::vector<engine::Handle<Player>> fighters_;
    std::vector<engine::Handle<RightJoystickTouchContoller>> sticks_;
    std::vector<engine::GameObject*> shown_;  // the scan's list, kept to spare its allocation
};

}  // namespace Tumblekin
