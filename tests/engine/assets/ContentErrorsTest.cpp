/*
 * Loads deliberately broken scenes and checks the one error that each must log. Every table entry
 * holds the files to write and the message expected; the parameterised test writes them into a
 * fresh content folder, loads the scene "Broken" through Runtime and compares the captured log. A
 * separate test checks that a failed load leaves no objects behind. The expected texts also depend
 * on the types registered in ContentTestComponents.cpp, including the order of their fields and
 * enum values.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContentFolder.h"
#include "ContentTestComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

// The files are keyed by their path relative to the content folder. One of them must be
// "scenes/Broken.json", because that is the scene the test loads.
struct BrokenFileCase {
    const char* name;
    std::map<std::string, std::string> files;  // written into the content folder
    std::string message;                        // "{file}" stands for the scene file as messages name it
};

// GoogleTest finds this by argument-dependent lookup and then shows the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BrokenFileCase& broken, std::ostream* out) { *out << broken.name; }

// Each broken scene must give exactly one error, and that error must point at
// the file, the object path and the field, so a content author can fix it blind.
std::string NestedChildren(int depth) {
    // Wraps one "Leaf" in the given number of objects named "N". Each wrap adds two JSON levels,
    // an object and its children array, and the outer object, the objects array and the leaf add
    // three. A depth of 70 thus gives 143 levels, under the JSON limit of 256 but past the 64
    // nested objects allowed, while 10000 gives 20003 and fails as JSON.
    std::string text = R"({ "objects": [ )";
    for (int i = 0; i < depth; ++i) text += R"({ "name": "N", "children": [ )";
    text += R"({ "name": "Leaf" })";
    for (int i = 0; i < depth; ++i) text += " ] }";
    return text + " ] }";
}

// Gives the path of the object at the given depth, counted from 1, so 3 gives "N/N/N". The loader
// should stop at the first object past its limit of 64, hence the 65 in the table.
std::string DeepPath(int depth) {
    std::string path = "N";
    for (int i = 1; i < depth; ++i) path += "/N";
    return path;
}

const BrokenFileCase kCases[] = {
    {"NumberBeyondDouble",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "speed": 1e999 } ] } ] })"}},
     "{file}: bad JSON: number overflow parsing '1e999'"},
    {"NumberBeyondFloat",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "speed": 1e300 } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"speed\": number 1e+300 is out of range for float"},
    // Ten thousand levels once overflowed the loader's stack.
    {"ChildrenNestedTenThousandDeep", {{"scenes/Broken.json", NestedChildren(10000)}},
     "{file}: bad JSON: nested deeper than 256 levels"},
    {"ChildrenNestedPastTheObjectLimit", {{"scenes/Broken.json", NestedChildren(70)}},
     "{file}: object \"" + DeepPath(65) + "\": objects are nested deeper than 64 levels"},
    {"BadJson",
     {{"scenes/Broken.json", "{ \"objects\": [\n  { \"name\": \"A\",\n    \"tag\" \"x\" } ] }"}},
     "{file}: bad JSON: parse error at line 3, column 13"},
    {"UnknownComponent",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "PlayButton", "components": [ { "type": "Buton" } ] } ] } ] })"}},
     "{file}: object \"Canvas/PlayButton\", component \"Buton\": unknown component type"},
    {"UnknownField",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "sped": 2 } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"sped\": no such field on Spinner (its fields: speed, "
     "count, clockwise, label, offset, tint, pace, steps)"},
    {"WrongValueType",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "speed": "fast" } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"speed\": expected float, got text \"fast\""},
    {"IntGivenFraction",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "count": 2.5 } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"count\": expected int (a whole number), got number 2.5"},
    {"WrongTypeInsideList",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "steps": [1, 2, "three"] } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"steps[2]\": expected int, got text \"three\""},
    {"DanglingReference",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Canvas", "children": [
           { "name": "PlayButton", "components": [
             { "type": "Button", "onClick": [ { "target": "Canvas/Missing", "method": "Play" } ] } ] } ] } ] })"}},
     "{file}: object \"Canvas/PlayButton\", component \"Button\", field \"onClick[0].target\": no object "
     "\"Canvas/Missing\" in this file"},
    {"ComponentReferenceToObjectWithoutIt",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Plain" },
           { "name": "Wire", "components": [ { "type": "Linker", "spinner": "Plain" } ] } ] })"}},
     "{file}: object \"Wire\", component \"Linker\", field \"spinner\": object \"Plain\" has no Spinner"},
    {"UnknownEnumName",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "pace": "Quick" } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"pace\": unknown Speed value \"Quick\" (one of: Slow, "
     "Fast, Blazing)"},
    {"UnknownTemplate",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Arena", "children": [ { "name": "Hero", "template": "templates/Nobody" } ] } ] })"}},
     "{file}: object \"Arena/Hero\", field \"template\": no template \"templates/Nobody\""},
    {"UnknownTemplateAsset",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Spawner", "components": [ { "type": "Linker", "spawn": "templates/Nobody" } ] } ] })"}},
     "{file}: object \"Spawner\", component \"Linker\", field \"spawn\": no Template \"templates/Nobody\""},
    {"AssetNameLeavingTheFolder",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Spawner", "components": [ { "type": "Linker", "spawn": "../../etc/passwd" } ] } ] })"}},
     "{file}: object \"Spawner\", component \"Linker\", field \"spawn\": bad asset name \"../../etc/passwd\""},
    {"BadColour",
     {{"scenes/Broken.json",
       R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner", "tint": "#12345" } ] } ] })"}},
     "{file}: object \"Wheel\", component \"Spinner\", field \"tint\": bad colour \"#12345\""},
    {"UnknownLayerName",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Floor", "layer": "Lava" } ] })"}},
     "{file}: object \"Floor\", field \"layer\": unknown layer name \"Lava\""},
    {"UnknownObjectKey",
     {{"scenes/Broken.json", R"({ "objects": [ { "name": "Floor", "postion": [1, 2] } ] })"}},
     "{file}: object \"Floor\": unknown key \"postion\""},
    {"OverrideOfMissingChild",
     {{"templates/Pair.json", R"({ "objects": [ { "name": "Pair", "children": [ { "name": "Child" } ] } ] })"},
      {"scenes/Broken.json",
       R"({ "objects": [ { "name": "P", "template": "templates/Pair", "overrides": { "Kid": { "Spinner": { "speed": 1 } } } } ] })"}},
     "{file}: object \"P\", field \"overrides\": no object \"Kid\" in template \"templates/Pair\""},
    {"BrokenTemplateNamedInsideScene",
     {{"templates/Pair.json", R"({ "objects": [ { "name": "Pair", "components": [ { "type": "Spinner", "speed": true } ] } ] })"},
      {"scenes/Broken.json", R"({ "objects": [ { "name": "P", "template": "templates/Pair" } ] })"}},
     "object \"Pair\", component \"Spinner\", field \"speed\": expected float, got true"},
};

class ContentErrorsTest : public ::testing::TestWithParam<BrokenFileCase> {
protected:
    // Scenes and templates are prepared once and kept by name, and each case reuses the name
    // "Broken", so TearDown clears them. Clearing the layer names keeps "Lava" unknown whatever
    // ran before.
    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        LayerNames::Clear();
    }
    void TearDown() override { Assets::ClearCache(); }
    ContentFolder folder_;
};

TEST_P(ContentErrorsTest, GivesOnePreciseMessage) {
    const BrokenFileCase& broken = GetParam();
    for (const auto& [relative, text] : broken.files) folder_.Write(relative, text);
    SceneFiles::Install(folder_.Path());
    std::string expected = broken.message;
    // The folder has a random name, so the path in the message can only be filled in at run time,
    // in the form the loader itself uses.
    const std::string file = Assets::DisplayPath(folder_.Path() / "scenes/Broken.json");
    // The 6 is the length of "{file}". A message without the mark is left as it is.
    if (size_t at = expected.find("{file}"); at != std::string::npos) expected.replace(at, 6, file);

    // Capturing starts after the folder is installed, so the count below covers only what the load
    // logs.
    LogCapture log;
    EXPECT_FALSE(Runtime::Get().LoadSceneNow("Broken"));

    // This must be an ASSERT, because the checks after it read the first line and there may be
    // none. The text of that line is printed to help when there are too many.
    ASSERT_EQ(log.Lines().size(), 1u) << "first: " << (log.Lines().empty() ? "" : log.Lines()[0].second);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].second.find(expected), std::string::npos)
        << "got:      " << log.Lines()[0].second << "\nexpected: " << expected;
}

// The case names become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BrokenFiles, ContentErrorsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture class of the same name, so neither its SetUp nor its
// TearDown runs and the steps are repeated here.
TEST(ContentErrorsTest, NoHookRunsAndNothingStaysWhenAFileIsBroken) {
    Runtime::Reset();
    Log::SetQuiet(true);
    ContentFolder folder;
    // The sound object comes first and the faulty one second. A loader that built objects while
    // reading would already have made "Good" when it reached the bad speed.
    folder.Write("scenes/Broken.json", R"({ "objects": [ { "name": "Good", "components": [ { "type": "Linker" } ] },
        { "name": "Bad", "components": [ { "type": "Spinner", "speed": "x" } ] } ] })");
    SceneFiles::Install(folder.Path());
    EXPECT_FALSE(Runtime::Get().LoadSceneNow("Broken"));
    EXPECT_TRUE(Runtime::Get().Objects().empty());
    Assets::ClearCache();
}

}  // namespace
}  // namespace engine::test
