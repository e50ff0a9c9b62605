/*
 * Works out match rewards from the mode's tables or the loaded tuning, and changes no state.
 */
#include "match/Payouts.h"

#include <algorithm>

#include "state/CustomConstants.h"
#include "state/SaturatingCounter.h"

namespace Tumblekin {

Payouts::Payout Payouts::SurvivalRun(Constants mode, int32_t kills) {
    // Widening kills before multiplying keeps the product exact until Clamp: 2,000,000 kills at
    // 2,000 each make 4,000,000,000, beyond 32 bits.
    return {SaturatingCounter::Clamp(int64_t(kills) * CustomConstants::CashGained[mode]),
            SaturatingCounter::Clamp(int64_t(kills) * CustomConstants::XPGained[mode])};
}

Payouts::Payout Payouts::Loss(const ProgressionTuning& tuning) {
    return {tuning.lossCoins, tuning.lossExperience};
}

Payouts::Payout Payouts::Win(Constants mode) {
    return {CustomConstants::CashGained[mode], CustomConstants::XPGained[mode]};
}

// Only an exact match counts: with 6 and 11 listed, 7 gives false.
bool Payouts::OffersRatingPrompt(int32_t levelCount, const ProgressionTuning& tuning) {
    const std::vector<int32_t>& levels = tuning.ratingPromptLevels;
    return std::find(levels.begin(), levels.end(), levelCount) != levels.end();
}

}  // namespace Tumblekin
