/*
 * Turns a JSON text into advert settings, accepting the document as a whole or not at all. Parse
 * checks the outer object and hands each format's section to ReadFormat, which checks its values
 * one by one. A bad value or unknown key throws a ParseError from whatever depth it is found at,
 * and Parse turns that into an error text and an empty result. The settings are built in a local
 * object, so a failure halfway leaves no partly read result behind.
 */
#include "services/SimulatedAdSettings.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Tumblekin {
namespace {

using nlohmann::json;

// Carries a finished message out of the nested readers. It stays inside Parse, which catches it,
// so callers see no exception of this type.
struct ParseError {
    std::string message;
};

// Zero is allowed and negative numbers are refused. The `where` text already holds the full path
// of the value, so the message needs no more context.
double ReadSeconds(const json& value, const std::string& where) {
    if (!value.is_number() || value.get<double>() < 0.0)
        throw ParseError{where + " must be a number of seconds, 0 or more"};
    return value.get<double>();
}

// The format is taken by value, filled with the current settings, and returned changed. Keys that
// are absent therefore keep their values: {"fill": false} for rewarded leaves its loadSeconds at
// 1.
SimulatedFormatSettings ReadFormat(const json& object, const std::string& where, SimulatedFormatSettings format) {
    if (!object.is_object()) throw ParseError{where + " must be an object"};
    for (const auto& [key, value] : object.items()) {
        std::string at = where + "." + key;
        if (key == "fill") {
            if (!value.is_boolean()) throw ParseError{at + " must be true or false"};
            format.fill = value.get<bool>();
        } else if (key == "loadSeconds") {
            format.loadSeconds = ReadSeconds(value, at);
        } else if (key == "advertSeconds") {
            format.advertSeconds = ReadSeconds(value, at);
        } else if (key == "failCodes") {
            if (!value.is_array()) throw ParseError{at + " must be a list of error codes"};
            // The list replaces the earlier codes rather than adding to them, so an empty list
            // means no planned failures.
            format.failCodes.clear();
            for (const auto& code : value) {
                // A number written with a fraction is refused even when it is whole: 509 passes,
                // 509.0 does not.
                if (!code.is_number_integer()) throw ParseError{at + " must hold whole numbers only"};
                format.failCodes.push_back(code.get<int>());
            }
        } else if (key == "showFailCode") {
            if (!value.is_number_integer()) throw ParseError{at + " must be a whole number"};
            format.showFailCode = value.get<int>();
        } else if (key == "revenue") {
            if (!value.is_number() || value.get<double>() < 0.0) throw ParseError{at + " must be 0 or more dollars"};
            format.revenue = value.get<double>();
        } else {
            throw ParseError{at + " is not a known setting"};
        }
    }
    return format;
}

}  // namespace

std::optional<SimulatedAdSettings> SimulatedAdSettings::Parse(std::string_view jsonText, std::string_view source,
                                                              std::string& error) {
    std::string origin(source);
    // The last argument switches off the library's exceptions, so malformed text comes back as a
    // discarded value, tested next.
    json document = json::parse(jsonText, nullptr, false);
    if (document.is_discarded()) {
        error = origin + ": not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = origin + ": the advert settings must be a JSON object";
        return std::nullopt;
    }
    SimulatedAdSettings settings;
    try {
        for (const auto& [key, value] : document.items()) {
            // The path grows on the way down. With a source named ads.json, a bad load time reads
            // "ads.json: rewarded.loadSeconds must be a number of seconds, 0 or more".
            std::string at = origin + ": " + key;
            if (key == "interstitial") settings.interstitial = ReadFormat(value, at, settings.interstitial);
            else if (key == "rewarded") settings.rewarded = ReadFormat(value, at, settings.rewarded);
            else if (key == "banner") settings.banner = ReadFormat(value, at, settings.banner);
            else if (key == "mrec") settings.mrec = ReadFormat(value, at, settings.mrec);
            else if (key == "appOpen") settings.appOpen = ReadFormat(value, at, settings.appOpen);
            else if (key == "autoClose") {
                if (!value.is_boolean()) throw ParseError{at + " must be true or false"};
                settings.autoClose = value.get<bool>();
            } else {
                throw ParseError{at + " is not a known setting"};
            }
        }
    } catch (const ParseError& failure) {
        error = failure.message;
        return std::nullopt;
    }
    return settings;
}

}  // namespace Tumblekin
