// Content files: any bytes as a scene, compiled against component types with every kind of
// field, with templates to instantiate. A bad file must end in one ContentError, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ContentCompiler.h"
#include "ContentError.h"
#include "ObjectBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Two small templates so that instances and overrides are reached, one of them nested.
void WriteTemplates(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "templates");
    std::ofstream(root / "templates" / "Ball.json")
        << R"({ "objects": [ { "name": "Ball", "components": [ { "type": "Spinner", "speed": 2 } ],
               "children": [ { "name": "Core", "components": [ { "type": "Shape" } ] } ] } ] })";
    std::ofstream(root / "templates" / "Pair.json")
        << R"({ "objects": [ { "name": "Pair", "children": [ { "template": "templates/Ball" },
               { "name": "Link", "components": [ { "type": "Linker", "other": "Pair/Ball" } ] } ] } ] })";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tumblekin-fuzz-content-" + std::to_string(getpid()));
    WriteTemplates(root);
    engine::Assets::SetRoot(root);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto file = engine::ContentCompiler::CompileText(text, "fuzz.json", engine::ContentCompiler::Kind::Scene);
        std::vector<std::string> errors;
        std::vector<engine::GameObject*> roots = engine::ObjectBuilder(*file, errors).Build(nullptr, false);
        for (engine::GameObject* root : roots) engine::Runtime::Get().DestroyImmediate(root);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
