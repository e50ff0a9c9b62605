#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblekin {

// How one advert format of the stand-in advert services behaves.
struct SimulatedFormatSettings {
    bool fill = true;                // false: every load ends in "no fill"
    double loadSeconds = 1.0;        // real seconds a load takes
    std::vector<int> failCodes;      // the next loads fail with these codes, one per load, then loads succeed
    int showFailCode = 0;            // not 0: showing fails with this code
    double advertSeconds = 5.0;      // length of the advert (rewarded: until the reward)
    double revenue = 0.0;            // US dollars per impression, around which the made-up values vary
};

// Settings of the simulated mediation and app-open services, from a JSON document:
//   { "interstitial": { "fill": true, "loadSeconds": 1, "failCodes": [509], "showFailCode": 0,
//                       "advertSeconds": 5, "revenue": 0.008 },
//     "rewarded": {...}, "banner": {...}, "mrec": {...}, "appOpen": {...},
//     "autoClose": false }
// Every key is optional; a missing one keeps its default.
struct SimulatedAdSettings {
    // Error code of a load that found no advert.
    static constexpr int kNoFillCode = 509;

    // How interstitials behave.
    SimulatedFormatSettings interstitial{true, 1.0, {}, 0, 5.0, 0.0085};
    // How rewarded videos behave.
    SimulatedFormatSettings rewarded{true, 1.0, {}, 0, 5.0, 0.0180};
    // How banners behave.
    SimulatedFormatSettings banner{true, 1.0, {}, 0, 0.0, 0.0004};
    // How medium rectangles behave.
    SimulatedFormatSettings mrec{true, 1.0, {}, 0, 0.0, 0.0011};
    // How app-open adverts behave.
    SimulatedFormatSettings appOpen{true, 1.0, {}, 0, 5.0, 0.0040};
    // Close a finished full-screen advert by itself (headless runs, where nobody taps the X).
    bool autoClose = false;

    // `source` names the document in error messages. On failure `error` says what and where.
    static std::optional<SimulatedAdSettings> Parse(std::string_view jsonText, std::string_view source,
                                                    std::string& error);
};

}  // namespace Tumblekin
