#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tumblekin {

// How exact a reported advert value is.
enum class AdValuePrecision : int { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

inline const char* ToString(AdValuePrecision precision) {
    switch (precision) {
        case AdValuePrecision::Estimated: return "Estimated";
        case AdValuePrecision::PublisherProvided: return "PublisherProvided";
        case AdValuePrecision::Precise: return "Precise";
        case AdValuePrecision::Unknown: break;
    }
    return "Unknown";
}

// The value of one paid app-open impression, in millionths of the currency unit.
struct AdValue {
    // Revenue of the impression. Units: millionths of currencyCode.
    int64_t valueMicros = 0;
    // Currency of valueMicros.
    std::string currencyCode = "USD";
    // How sure the network is of the revenue.
    AdValuePrecision precision = AdValuePrecision::Estimated;
};

// Which adapter served a loaded advert.
struct ResponseInfo {
    // The adapter that served the advert.
    std::string adapterClassName;
    // The advert source's instance name.
    std::string adSourceInstanceName;
};

// Events of the app-open advert service, on the game thread.
class AppOpenAdListener {
public:
    virtual ~AppOpenAdListener() = default;
    virtual void OnAppOpenLoaded(const ResponseInfo& /*response*/) {}
    virtual void OnAppOpenLoadFailed(const std::string& /*reason*/) {}
    virtual void OnAppOpenShown() {}
    virtual void OnAppOpenShowFailed(const std::string& /*reason*/) {}
    virtual void OnAppOpenDismissed() {}
    virtual void OnAppOpenPaid(const AdValue& /*value*/, const ResponseInfo& /*response*/) {}
};

}  // namespace Tumblekin
