#pragma once

#include <iosfwd>
#include <string>

#include "app/AutoplayDriver.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace Tumblekin {

class Player;

// One bout of a tournament: straight from the main scene into a 1v1 arena with the two weapons,
// both fighters steered by the computer's own decision routine, no menus or adverts. When the bout
// ends it prints one JSON line (weapons, winner, game seconds, share of health left, whether the
// red fighter was knocked out) and the run stops.
class TournamentBout : public AutoplayDriver, public engine::EngineSystem {
public:
    TournamentBout(int firstWeapon, int secondWeapon, std::ostream& out);
    ~TournamentBout() override;

    void Start() override;
    bool Finished() const override { return finished_; }

    int Order() const override { return engine::SystemOrder::Drivers; }
    void EndFrame() override;

    // A bout still undecided after this many game seconds counts as a draw.
    static constexpr float kDrawSeconds = 200.0f;
    // The computer level both sides play at (the ladder's usual opponent).
    static constexpr int kComputerLevel = 2;

    static std::string BoutLine(int firstWeapon, int secondWeapon, const char* winner, double seconds, float firstHp,
                                float secondHp, bool knockedOut);

private:
    enum class Phase { Menu, Arena, Fighting, Done };

    void ReleaseFighters();
    void Report(const char* winner);

    // The red fighter, held from the start: a beaten opponent leaves the arena's list at once.
    engine::Handle<Player> opponent_;
    float firstFullHp_ = 1.0f;
    float secondFullHp_ = 1.0f;
    int firstWeapon_;
    int secondWeapon_;
    std::ostream& out_;
    Phase phase_ = Phase::Menu;
    double fightStart_ = 0.0;
    int framesWaited_ = 0;
    bool finished_ = false;
};

}  // namespace Tumblekin
