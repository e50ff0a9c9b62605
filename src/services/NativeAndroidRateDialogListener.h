#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The rating dialog: five stars, "Rate" and "Later". It freezes the game while it is up. Four
// or five stars lead to the store; fewer only close the dialog.
class NativeAndroidRateDialogListener : public engine::Component {
public:
    static constexpr int kStoreRatingFrom = 3;  // star number (from 0) that leads to the store
    // The game's name in the dialog's title.
    static constexpr const char* kProductName = "Tumblekin";

    // Scene settings (the dialog built by Open sets them).
    // Colour of a star above the one chosen.
    engine::Color passiveStar{0.35f, 0.35f, 0.4f, 1.0f};
    // Colour of the chosen star and those below it.
    engine::Color activeStar{1.0f, 0.8f, 0.1f, 1.0f};
    // The dialog's title.
    engine::Handle<engine::GameObject> title;
    std::vector<engine::Handle<engine::GameObject>> stars;  // each named after its number, from 0
    // The thank-you panel shown after a rating.
    engine::Handle<engine::GameObject> finalPanel;
    // The button that sends the rating.
    engine::Handle<engine::GameObject> rateButton;
    // The button that closes the dialog.
    engine::Handle<engine::GameObject> exitButton;
    // The star chosen, from 0; -1 before any.
    int chosenIndex = -1;

    const char* TypeName() const override { return "NativeAndroidRateDialogListener"; }
    void OnEnable() override;

    // A tapped star: its object name is its number.
    void OnStarClicked(const std::string& starName);
    void OnRateClicked();
    void OnLaterClicked();

    bool rateButtonInteractable() const { return rateInteractable_; }
    const std::string& titleText() const { return titleText_; }

    // The dialog over the game, built in code; only one at a time.
    static NativeAndroidRateDialogListener* Open();
    static bool IsOpen();
    static NativeAndroidRateDialogListener* Current();

private:
    void LightStars(int upTo);
    void SetRateInteractable(bool interactable);
    void Build();

    bool rateInteractable_ = false;
    std::string titleText_;
};

}  // namespace Tumblekin
