#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The one message about a broken content file. Thrown inside the loader only,
// caught where a file is loaded and turned into a logged error or a check report.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
