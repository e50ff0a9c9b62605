#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tumblekin {

// One parameter of an analytics event; the services keep the value's type.
struct AnalyticsParam {
    // The parameter's name.
    std::string key;
    // Its value: text, an integer or a decimal.
    std::variant<std::string, int64_t, double> value;

    const std::string* Text() const { return std::get_if<std::string>(&value); }
    const int64_t* Integer() const { return std::get_if<int64_t>(&value); }
    const double* Decimal() const { return std::get_if<double>(&value); }
};

// One event as a service received it.
struct AnalyticsEvent {
    std::string service;  // AnalyticsSinks::kPrimary, kSecond or kAttribution
    // The event's name.
    std::string name;
    // The event's parameters, in the order given.
    std::vector<AnalyticsParam> params;
    // When it was sent. Units: game seconds since start.
    double gameTime = 0.0;
    std::string wallTime;  // local date and time, ISO 8601

    const AnalyticsParam* Param(const std::string& key) const {
        for (const auto& param : params)
            if (param.key == key) return &param;
        return nullptr;
    }
};

}  // namespace Tumblekin
