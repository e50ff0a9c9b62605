#pragma once

#include "state/EnumNames.h"

#include <string_view>

namespace Tumblekin {

// What the game asks the advert facade for (AdController::AdType).
enum class AdType : int {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    LP_INTERSTITIAL_REWARDED = 3,  // an interstitial standing in for a rewarded video
    OPEN_AD = 4,
    SECOND_INTERSTITIAL = 5,
    INTERSTITIAL_ADMOB = 6,
    REWARDED_INTERSTITIAL_ADMOB = 7,
    STATIC_ADMOB = 8,
    REWARD_ADMOB = 9,
};

enum class BannerAdTypes : int {
    BANNER = 0,
    ADAPTIVE = 1,
    Mrec = 2,
    IDLE_NATIVE = 3,
    BANNER_ADMOB = 4,
    MREC_ADMOB = 5,
    ADAPTIVE_ADMOB = 6,
};

// Which banner is on screen.
enum class BannerShowing : int {
    None = 0,
    Banner = 1,
    Adaptive = 2,
    Mrec = 3,
    Banner_Admmob = 4,
    Mrec_Admob = 5,
    Adaptive_Admob = 6,
};

// Where the banner strip sits.
enum class BannerPosition : int { TOP = 0, BOTTOM = 1 };

inline constexpr EnumNames<AdType, 10> AdTypeNames{{{
    {AdType::STATIC, "STATIC"},
    {AdType::INTERSTITIAL, "INTERSTITIAL"},
    {AdType::REWARDED, "REWARDED"},
    {AdType::LP_INTERSTITIAL_REWARDED, "LP_INTERSTITIAL_REWARDED"},
    {AdType::OPEN_AD, "OPEN_AD"},
    {AdType::SECOND_INTERSTITIAL, "SECOND_INTERSTITIAL"},
    {AdType::INTERSTITIAL_ADMOB, "INTERSTITIAL_ADMOB"},
    {AdType::REWARDED_INTERSTITIAL_ADMOB, "REWARDED_INTERSTITIAL_ADMOB"},
    {AdType::STATIC_ADMOB, "STATIC_ADMOB"},
    {AdType::REWARD_ADMOB, "REWARD_ADMOB"},
}}};

constexpr std::string_view ToString(AdType type) { return AdTypeNames.NameOf(type); }

}  // namespace Tumblekin
