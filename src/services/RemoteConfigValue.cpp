/*
 * Gives typed readings of one stored text on demand: the kind decides which readings are tried,
 * and text that does not fit gives an empty optional.
 */
#include "services/RemoteConfigValue.h"

#include <charconv>
#include <cmath>

namespace Tumblekin {

std::optional<double> RemoteConfigValue::DoubleValue() const {
    if (kind_ != Kind::Number && kind_ != Kind::Text) return std::nullopt;
    double value = 0.0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    auto [rest, error] = std::from_chars(begin, end, value);
    // The whole text must be a finite number: "12" reads as 12, while "12px" leaves characters
    // over and is refused. from_chars also accepts "inf" and "nan", which the last test rejects.
    if (error != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> RemoteConfigValue::BooleanValue() const {
    if (kind_ != Kind::Boolean && kind_ != Kind::Text) return std::nullopt;
    if (text_ == "true") return true;
    if (text_ == "false") return false;
    return std::nullopt;
}

const char* RemoteConfigValue::Describe() const {
    switch (kind_) {
        case Kind::Number: return "a number";
        case Kind::Text: return "text";
        case Kind::Boolean: return "true or false";
        case Kind::Json: return "a JSON object or list";
    }
    return "text";
}

}  // namespace Tumblekin
