#pragma once

#include <filesystem>
#include <iosfwd>

namespace engine {

// Validates every .json file under the content folder: scenes and templates are
// prepared and built (without running any hook) so every type, field, value,
// reference and template they name is checked; data files go to their registered
// validator, and any other file must at least be well-formed JSON. Prints one line
// per fault to `report` and returns the number of faults (0: all good).
int CheckAssets(const std::filesystem::path& assetsDir, std::ostream& report);

}  // namespace engine
