#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The game needs a network connection: every 5 s of real time it checks for a route, covers
// the game with a blocking dialog while there is none, and starts the advert facade once one
// is there. The dialog's retry button asks for Wi-Fi and checks again at once.
class InternetCheckScript : public engine::Component {
public:
    // Time between two connection checks. Units: real seconds.
    static constexpr float kCheckPeriodSeconds = 5.0f;
    static constexpr int kWifiPanelApiLevel = 29;  // from here on apps open the Wi-Fi panel instead

    // The connection checker of the current run.
    static inline engine::Handle<InternetCheckScript> instance;

    // The dialog that reports the missing connection; one is built when the scene sets none.
    engine::Handle<engine::GameObject> timeoutMenu;

    const char* TypeName() const override { return "InternetCheckScript"; }
    void Awake() override;
    void Start() override;

    void InternetCheckButton();
    bool SetWifiEnabled(bool enabled);
    void OpenWifiSettings();
    void PeriodicCheck();

    // Checks run so far (each periodic run and each retry's immediate one).
    int checkCount() const { return checkCount_; }
    // The operating system's API level; off Android there is none (0), like a system without a
    // Wi-Fi manager. Tests may pretend to be a given Android version.
    static int ApiLevel();
    // Android API level to pretend (tests); none uses the device's.
    static inline std::optional<int> apiLevelOverride;

private:
    void StartPeriodicCheck();
    void BuildTimeoutMenu();

    int checkTimer_ = 0;
    int checkCount_ = 0;
    bool isDuplicate_ = false;
};

}  // namespace Tumblekin
