/*
 * Checks the on-disk cache that keeps scenes and templates in compiled form. The fixture gives
 * each test a content folder and a cache folder. A first load writes an entry, clearing the
 * prepared state stands for a new start, and a second load shows whether the entry or the JSON
 * file was used. To tell the two apart, the tests alter entries by re-encoding a changed
 * PreparedFile or by editing bytes, and a bad entry must be refused with a stated reason. Runtime,
 * LayerNames, Assets and SceneFiles hold state that outlives a test, so the fixture sets it up
 * afresh.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "ContentFolder.h"
#include "ContentTestComponents.h"
#include "engine/assets/Assets.h"
#include "CompiledCache.h"
#include "ContentCompiler.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

// Every kind of value a field can hold, references inside the scene and a template by name.
const char* const kArena = R"({ "objects": [
  { "name": "Arena", "tag": "Ground", "layer": 3, "position": [1, 2, 3], "rotation": 45,
    "scale": [2, 0.5], "children": [
    { "name": "Wheel", "components": [ { "type": "Spinner", "speed": 4.5, "count": -3, "clockwise": true,
        "label": "wheel", "offset": [1, -1], "tint": "#FF000080", "pace": "Blazing", "steps": [1, 2, 3] } ] },
    { "name": "Hub", "components": [
        { "type": "Linker", "enabled": false, "other": "Arena", "spinner": "Arena/Wheel", "spawn": "templates/Spark" },
        { "type": "Button", "onClick": [ { "target": "Arena/Wheel", "method": "Spin" }, { "method": "None" } ] } ] },
    { "name": "Hidden", "active": false } ] } ] })";

class CompiledCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        LayerNames::Clear();
        // The scene's spawn field names this template, so the file must exist before the scene is
        // loaded or the load fails with an unknown template.
        content_.Write("templates/Spark.json", R"({ "objects": [ { "name": "Spark" } ] })");
        content_.Write("scenes/Arena.json", kArena);
        SceneFiles::Install(content_.Path());
        SceneFiles::UseCache(cache_.Path());
    }
    void TearDown() override {
        // SceneFiles keeps the cache path beyond the test, while the folder behind it is deleted
        // with the fixture, so the path is dropped here.
        SceneFiles::UseCache({});
        Assets::ClearCache();
        Runtime::Reset();
    }

    // Goes straight to the compiler instead of through SceneFiles, so the result reflects the JSON
    // file even when an entry exists.
    std::shared_ptr<PreparedFile> Compiled() const {
        return ContentCompiler::CompileFile(content_.Path() / "scenes/Arena.json", ContentCompiler::Kind::Scene);
    }
    // A scene's entry is found by its bare name, without "scenes/", while a template's entry name
    // keeps its "templates/" folder.
    std::filesystem::path Entry() const { return CompiledCache::EntryOf(cache_.Path(), "Arena"); }
    std::string EntryBytes() const {
        std::ifstream in(Entry(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteEntry(const std::string& bytes) const { std::ofstream(Entry(), std::ios::binary) << bytes; }
    // A run that starts afresh: nothing prepared in memory, the kept entries still on disk.
    void ForgetPrepared() {
        Runtime::Reset();
        Assets::ClearCache();
        LayerNames::Clear();
    }

    // Content and entries lie in separate folders, so writing an entry cannot change the content
    // that KeyOf derives the key from.
    ContentFolder content_;
    ContentFolder cache_;
};

// An entry whose bytes were changed by someone who also fixed up the checksum.
std::string Resealed(std::string entry) {
    // The checksum covers only the bytes after the header and is stored in the header's last eight
    // bytes. The entry must therefore be at least kHeaderSize long: on a shorter one substr
    // throws, so callers check the length first.
    const uint64_t checksum = CompiledCache::Checksum(std::string_view(entry).substr(CompiledCache::kHeaderSize));
    std::memcpy(entry.data() + CompiledCache::kHeaderSize - sizeof checksum, &checksum, sizeof checksum);
    return entry;
}

TEST_F(CompiledCacheTest, AKeptSceneReadsBackAsExactlyWhatItsFileCompilesTo) {
    const uint64_t key = CompiledCache::KeyOf(content_.Path());
    // Comparing two encodings stands in for a field-by-field comparison: a value lost or changed
    // by Decode would show up as different bytes in the second encoding.
    const std::string encoded = CompiledCache::Encode(*Compiled(), key);
    std::string error;
    std::shared_ptr<PreparedFile> decoded = CompiledCache::Decode(encoded, key, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(CompiledCache::Encode(*decoded, key), encoded);
    // Objects are stored parents first: Arena is 0, Wheel 1, Hub 2 and Hidden 3. The tests below
    // rely on these indices.
    EXPECT_EQ(decoded->objects.size(), 4u);
    EXPECT_FALSE(decoded->objects[3].active);
}

TEST_F(CompiledCacheTest, TheSecondStartBuildsTheSceneFromItsKeptEntry) {
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    ASSERT_TRUE(std::filesystem::exists(Entry())) << "the first start keeps the prepared scene";
    // Only the owner may read or write an entry. Masking with perms::all drops the set-id and
    // sticky bits from the comparison.
    EXPECT_EQ((std::filesystem::status(Entry()).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Stand in an entry that differs from the file: only a start that reads the entry builds it.
    std::shared_ptr<PreparedFile> altered = Compiled();
    altered->objects[1].name = "WheelFromEntry";
    // The entry carries the key of the unchanged content, so it counts as current although its
    // data no longer matches the file.
    WriteEntry(CompiledCache::Encode(*altered, CompiledCache::KeyOf(content_.Path())));
    ForgetPrepared();
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    EXPECT_TRUE(Runtime::Get().Find("Arena/WheelFromEntry"));

    Linker* hub = nullptr;
    for (GameObject* object : Runtime::Get().Objects())
        if (object->name == "Hub") hub = object->GetComponent<Linker>();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->enabled());
    // The JSON names this target "Arena/Wheel", a path that no longer exists after the rename. The
    // reference still resolves because a prepared file holds it as an object index.
    EXPECT_EQ(hub->spinner.Get(), Runtime::Get().Find("Arena/WheelFromEntry")->GetComponent<Spinner>());
    ASSERT_TRUE(hub->spawn);
    EXPECT_EQ(hub->spawn->name(), "templates/Spark");
    EXPECT_TRUE(hub->spawn->IsReady()) << "a template named by a kept scene is prepared when first needed";
}

// Fighters, weapons and maps are templates: the second start prepares them from their kept entries
// too, and those lie in private folders inside the cache.
TEST_F(CompiledCacheTest, TheSecondStartPreparesATemplateFromItsKeptEntry) {
    std::string error;
    ASSERT_TRUE(Assets::LoadTemplate("templates/Spark", error)) << error;
    const std::filesystem::path entry = CompiledCache::EntryOf(cache_.Path(), "templates/Spark");
    ASSERT_TRUE(std::filesystem::exists(entry)) << "the first start keeps the prepared template";
    EXPECT_EQ(entry.parent_path(), cache_.Path() / "templates");
    EXPECT_EQ((std::filesystem::status(entry.parent_path()).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_all);

    std::shared_ptr<PreparedFile> altered =
        ContentCompiler::CompileFile(content_.Path() / "templates/Spark.json", ContentCompiler::Kind::Template);
    altered->objects[0].name = "SparkFromEntry";
    // The stream creates no folders, so this relies on the first load having made the "templates"
    // folder inside the cache.
    std::ofstream(entry, std::ios::binary) << CompiledCache::Encode(*altered, CompiledCache::KeyOf(content_.Path()));
    ForgetPrepared();
    std::shared_ptr<Template> spark = Assets::LoadTemplate("templates/Spark", error);
    ASSERT_TRUE(spark) << error;
    EXPECT_EQ(spark->Data().objects[0].name, "SparkFromEntry");
}

// An entry's file always lies inside the cache folder, whatever the asset name says.
TEST_F(CompiledCacheTest, OnlyPlainNamesGetAnEntry) {
    // Refused are an empty name, an empty path part, an absolute path, a ".." step and a space; a
    // refusal shows as an empty path.
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"Main", true},        {"templates/fighters/Jim", true}, {"", false},           {"templates/", false},
        {"/etc/passwd", false}, {"templates/../../x", false},     {"templates//x", false}, {"a b", false},
    };
    for (const auto& c : cases) {
        const std::filesystem::path entry = CompiledCache::EntryOf(cache_.Path(), c.name);
        EXPECT_EQ(!entry.empty(), c.kept) << c.name;
        if (!entry.empty()) {
            // Relative to the cache folder, a path that left it would begin with "..", so checking
            // the first part is enough.
            EXPECT_EQ(entry.lexically_relative(cache_.Path()).begin()->string().find(".."), std::string::npos);
        }
    }
}

TEST_F(CompiledCacheTest, ChangedContentMakesTheEntryStaleAndTheSceneComesFromItsFile) {
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    std::string arena = kArena;
    // Object names and the paths that refer to them change together, so the scene stays valid. The
    // search may resume at the same position because "Rotor" does not contain "Wheel". The label
    // "wheel" is lower case and stays.
    for (size_t at = arena.find("Wheel"); at != std::string::npos; at = arena.find("Wheel", at)) arena.replace(at, 5, "Rotor");
    content_.Write("scenes/Arena.json", arena);
    ForgetPrepared();
    LogCapture log;
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    EXPECT_TRUE(Runtime::Get().Find("Arena/Rotor"));
    EXPECT_TRUE(log.Contains("ignored: it was written for other content")) << "the stale entry is named in the log";
}

struct DamagedEntry {
    const char* name;
    // Gets the sound bytes, the compiled scene and the key, and returns the bad bytes. It is a
    // plain function pointer, so the lambdas in the table cannot capture anything.
    std::string (*damage)(const std::string& good, const PreparedFile& scene, uint64_t key);
    const char* reason;
};

void PrintTo(const DamagedEntry& damaged, std::ostream* out) { *out << damaged.name; }

// The first cases edit the bytes, which the length, format or checksum test must notice. The later
// ones encode a damaged scene, or reseal the bytes, so length and checksum are right and only the
// checks on the decoded values can refuse them.
const DamagedEntry kDamaged[] = {
    {"Empty", [](const std::string&, const PreparedFile&, uint64_t) { return std::string(); }, "it ends early"},
    {"CutShort", [](const std::string& good, const PreparedFile&, uint64_t) { return good.substr(0, good.size() - 9); },
     "its length is wrong"},
    {"Padded", [](const std::string& good, const PreparedFile&, uint64_t) { return good + "xx"; }, "its length is wrong"},
    {"NotAnEntry", [](const std::string& good, const PreparedFile&, uint64_t) { return "PK" + good.substr(2); },
     "it is not a scene cache entry"},
    {"FlippedByte",
     [](const std::string& good, const PreparedFile&, uint64_t) {
         std::string bad = good;
         // Flipping one bit keeps the length intact, which leaves the mismatch to the checksum.
         bad[bad.size() / 2] ^= 0x20;
         return bad;
     },
     "its checksum does not match"},
    {"ParentAfterChild",
     [](const std::string&, const PreparedFile& scene, uint64_t key) {
         PreparedFile bad = scene;
         // Wheel is object 1 and gets Hub, object 2, as its parent, which breaks the parents-first
         // order.
         bad.objects[1].parent = 2;
         return CompiledCache::Encode(bad, key);
     },
     "an object's parent does not come before it"},
    {"ReferenceOutsideTheScene",
     [](const std::string&, const PreparedFile& scene, uint64_t key) {
         PreparedFile bad = scene;
         // The scene has four objects, so the valid indices are 0 to 3 and 40 is outside.
         for (PreparedComponent& component : bad.objects[2].components)
             for (PreparedMember& member : component.fields)
                 if (member.field->name == "spinner") member.value.objectIndex = 40;
         return CompiledCache::Encode(bad, key);
     },
     "a reference points outside the scene"},
    {"EnumValueTheGameLacks",
     [](const std::string&, const PreparedFile& scene, uint64_t key) {
         PreparedFile bad = scene;
         // Speed has the values 0, 1 and 7. The 5 lies between them, so a mere check against the
         // smallest and largest value would let it through.
         for (PreparedMember& member : bad.objects[1].components[0].fields)
             if (member.field->name == "pace") member.value.integer = 5;
         return CompiledCache::Encode(bad, key);
     },
     "an enum value the game does not know"},
    {"AssetNameLeavingTheContentFolder",
     [](const std::string&, const PreparedFile& scene, uint64_t key) {
         PreparedFile bad = scene;
         for (PreparedComponent& component : bad.objects[2].components)
             for (PreparedMember& member : component.fields)
                 if (member.field->name == "spawn") member.value.text = "../../etc/passwd";
         return CompiledCache::Encode(bad, key);
     },
     "an asset name cannot be loaded"},
    {"HugeCountWithAValidChecksum",
     [](const std::string& good, const PreparedFile& scene, uint64_t) {
         std::string bad = good;
         // Skips the header, four bytes and the display name's characters to reach a count. If the
         // encoding of these first parts changes, this offset must change with it.
         const size_t countAt = CompiledCache::kHeaderSize + 4 + scene.displayName.size();
         const uint32_t huge = 0xFFFFFFF0u;
         std::memcpy(bad.data() + countAt, &huge, sizeof huge);
         return Resealed(bad);
     },
     "a count is larger than the entry"},
};

class DamagedEntryTest : public CompiledCacheTest, public ::testing::WithParamInterface<DamagedEntry> {};

// A damaged or hostile entry is never trusted: the log names it and why, the scene comes from its
// file as if there were no cache, and a sound entry replaces the damaged one.
TEST_P(DamagedEntryTest, IsReportedAndIgnored) {
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    const std::string good = EntryBytes();
    const uint64_t key = CompiledCache::KeyOf(content_.Path());
    std::string error;
    ASSERT_TRUE(CompiledCache::Decode(good, key, error)) << error;

    // Compiled() reads the file again, so the damage starts from the same scene that the good
    // entry was made from.
    const std::string bad = GetParam().damage(good, *Compiled(), key);
    EXPECT_FALSE(CompiledCache::Decode(bad, key, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;

    WriteEntry(bad);
    ForgetPrepared();
    LogCapture log;
    ASSERT_TRUE(SceneFiles::Load("Arena"));
    EXPECT_TRUE(Runtime::Get().Find("Arena/Wheel"));
    EXPECT_TRUE(log.Contains("scene cache " + Entry().string() + " ignored: " + GetParam().reason));
    // Equal bytes show that the load rewrote the entry, and that encoding the same content under
    // the same key gives the same result.
    EXPECT_EQ(EntryBytes(), good);
}

INSTANTIATE_TEST_SUITE_P(Entries, DamagedEntryTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompiledCacheTest, EveryCutOfAnEntryIsRefused) {
    const uint64_t key = CompiledCache::KeyOf(content_.Path());
    const std::string good = CompiledCache::Encode(*Compiled(), key);
    // Stops one byte short of the full size, since the whole entry is valid.
    for (size_t length = 0; length < good.size(); ++length) {
        std::string error;
        // Resealed, so the reader's own bounds are what refuses it, not the checksum.
        std::string cut = good.substr(0, length);
        // A cut inside the header has no room for the length and checksum, so it is passed on as
        // it is.
        if (cut.size() >= CompiledCache::kHeaderSize) {
            const uint64_t payload = cut.size() - CompiledCache::kHeaderSize;
            // The header holds the payload length as 64 bits at offset 16. It is set to the
            // shortened size, or the length check would refuse the cut before the payload is read.
            std::memcpy(cut.data() + 16, &payload, sizeof payload);
            cut = Resealed(cut);
        }
        EXPECT_FALSE(CompiledCache::Decode(cut, key, error)) << "cut at " << length;
    }
}

}  // namespace
}  // namespace engine::test
