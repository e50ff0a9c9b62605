#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON that comes from outside the program (content files, remote documents, saves)
// with a limit on nesting. The parser itself keeps no call stack per level, but everything
// that walks the parsed tree afterwards does (printing it, copying it, compiling objects), so a
// document nested thousands of levels deep is refused here, before anything walks it.
class BoundedJson {
public:
    // Deep enough for every hand-written file; far too shallow to exhaust a stack.
    static constexpr int kDefaultMaxDepth = 128;

    // The parsed document, or nullopt with `error` saying what was wrong and where (without a
    // file name: the caller names the source). Never throws.
    template <typename Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string& error, int maxDepth = kDefaultMaxDepth,
                                     bool allowComments = false) {
        struct TooDeep {};
        auto limitDepth = [maxDepth](int depth, typename Json::parse_event_t event, Json&) {
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                depth >= maxDepth)
                throw TooDeep{};
            return true;
        };
        try {
            return Json::parse(text, limitDepth, /*allow_exceptions=*/true, allowComments);
        } catch (const TooDeep&) {
            error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        } catch (const nlohmann::json::exception& failure) {
            error = Describe(failure);
        }
        return std::nullopt;
    }

    // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...";
    // the player needs the part after the bracket.
    static std::string Describe(const nlohmann::json::exception& failure) {
        const std::string what = failure.what();
        const size_t bracket = what.find("] ");
        return bracket == std::string::npos ? what : what.substr(bracket + 2);
    }
};

}  // namespace engine
