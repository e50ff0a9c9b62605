#pragma once

#include <cstdint>

#include "match/ProgressionTuning.h"
#include "state/Constants.h"

namespace Tumblekin {

// What the end of a match pays, apart from who shows or stores it. The game manager applies the
// result to the saved state; these only decide the amounts.
class Payouts {
public:
    Payouts() = delete;

    struct Payout {
        // Coins paid. Units: coins.
        int32_t coins;
        // Experience paid. Units: XP.
        int32_t experience;
    };

    // A survival run has no winner: it pays the mode's amount for every kill, so a longer run
    // always pays more. An edited save's huge kill count stops at the top of the range.
    static Payout SurvivalRun(Constants mode, int32_t kills);
    // A loss pays the same small amount in every mode, so a player stuck on a hard level still
    // creeps towards the next level and the next purchase.
    static Payout Loss(const ProgressionTuning& tuning);
    // A win pays the mode's table: more opponents or a boss pay more.
    static Payout Win(Constants mode);
    // Whether the next level, reached with `levelCount`, offers the rating prompt.
    static bool OffersRatingPrompt(int32_t levelCount, const ProgressionTuning& tuning);
};

}  // namespace Tumblekin
