/*
 * Stores prepared scenes and templates as binary entries and reads them back only when they fit
 * the present content and build. KeyOf hashes the registered component types and the content's
 * JSON files into one key; Save writes an entry under that key, and Load returns null for one that
 * does not match, so the caller prepares the asset from its source. Writer and Reader mirror each
 * other step by step: a change of order or width in one needs the same change in the other and a
 * new kFormat. Reader throws Fault, which Decode turns into a reason for the log.
 */
#include "CompiledCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/LayerNames.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'K', 'S', 'C'};
// Bumped whenever the layout below changes, so entries of older builds read as stale.
constexpr uint32_t kFormat = 2;
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// Ends the description of a struct that lists its own type, which would otherwise never finish:
// depths 0 to 8 are spelled out and depth 9 becomes "...".
constexpr int kMaxTypeDepth = 8;
// Room is made ahead only as far as an honest entry could need it: counts come from the file.
constexpr uint32_t kReserveAtMost = 256;
// Name, tag and path lengths 3 x 4, layer 4, active 1, position 12, rotation 4, scale 12, parent 4
// and component count 4 add up to 53.
constexpr size_t kSmallestObject = 53;  // the fixed part of one object's record, in bytes

// FNV-1a over eight bytes at a time (with a shift that brings the high bits down): the key reads
// every content file at each start, so it must cost little more than reading them.
uint64_t Mix(uint64_t hash, std::string_view bytes) {
    size_t at = 0;
    // Twenty bytes go in as two words of eight and then four single bytes. The split depends on
    // where a call's bytes begin, so the same data handed over in other pieces can give another
    // hash.
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kFnvPrime;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kFnvPrime;
    return hash;
}

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    // Opening at the end makes tellg the file's size; it is -1 when the position cannot be told.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    // A file that shrank since its size was taken fails here rather than coming back padded with
    // zeros.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

// What a type looks like to the content files: a field that changes kind or an enum that
// gains a value makes every entry written before stale.
std::string ShapeOf(const TypeInfo& type, int depth) {
    if (depth > kMaxTypeDepth) return "...";
    switch (type.kind) {
        case FieldKind::Enum: {
            std::string shape = type.DisplayName() + "(";
            // Entries store an enum as its number, so the numbers belong to the shape: after a
            // renumbering an old entry would quietly mean another name.
            for (const auto& [name, value] : type.EnumValues()) shape += name + "=" + std::to_string(value) + ",";
            return shape + ")";
        }
        case FieldKind::ComponentRef: return std::string("ref ") + type.refType.name();
        case FieldKind::Asset: return "asset " + AssetTypes::NameOf(type.assetType);
        case FieldKind::List: return "list of " + ShapeOf(*type.element, depth + 1);
        case FieldKind::Struct: {
            std::string shape = type.DisplayName() + "{";
            for (const FieldInfo& field : type.StructFields()) shape += field.name + ":" + ShapeOf(*field.type, depth + 1) + ",";
            return shape + "}";
        }
        default: return type.name;
    }
}

// Place stores a field as a bare position in its list. A field inserted in the middle would shift
// old entries onto the wrong fields, so names and shapes go into the key in list order.
uint64_t RegistryKey() {
    uint64_t hash = Mix(kFnvOffset, "format " + std::to_string(kFormat));
    for (const auto& [name, info] : ComponentRegistry::Get().All()) {
        hash = Mix(hash, name + "\n");
        for (const FieldInfo& field : info.fields) hash = Mix(hash, field.name + ":" + ShapeOf(*field.type, 0) + "\n");
    }
    return hash;
}

// ---------------------------------------------------------------- writing

class Writer {
public:
    void Bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
    // Copies the value's bytes as they lie in memory, so T has to be plain data and the entry
    // follows this machine's byte order. Callers that name T fix the width on disk.
    template <class T> void Plain(T value) { Bytes(&value, sizeof value); }
    // The length goes first, in four bytes, so "Jim" takes seven and a text may hold zero bytes.
    void Text(const std::string& text) {
        Plain<uint32_t>(static_cast<uint32_t>(text.size()));
        out_ += text;
    }
    void Vector(const Vec3& v) {
        Plain(v.x);
        Plain(v.y);
        Plain(v.z);
    }
    void Value(const PreparedValue& value);
    // A field by its place in its type's list: the key ties an entry to this build's field lists.
    void Place(const FieldInfo& field, const std::vector<FieldInfo>& fields) {
        // The position comes from pointer subtraction, so the field must be an element of this
        // very list and not a copy; its third field is stored as 2.
        Plain<uint16_t>(static_cast<uint16_t>(&field - fields.data()));
    }
    std::string& out() { return out_; }

private:
    std::string out_;
};

// No kind is written with the value: Reader::Value learns it from the field's type and must take
// the same steps for each kind.
void Writer::Value(const PreparedValue& value) {
    switch (value.type->kind) {
        case FieldKind::Bool: Plain<uint8_t>(value.boolean ? 1 : 0); break;
        case FieldKind::Int:
        case FieldKind::Enum: Plain<int32_t>(value.integer); break;
        case FieldKind::Float: Plain(value.real); break;
        case FieldKind::String: Text(value.text); break;
        // A Vec2 is stored with all three numbers too, which lets both kinds share one path here
        // and in the reader.
        case FieldKind::Vec2:
        case FieldKind::Vec3: Vector(value.vector); break;
        case FieldKind::Color:
            Plain(value.color.r);
            Plain(value.color.g);
            Plain(value.color.b);
            Plain(value.color.a);
            break;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            Plain<int32_t>(value.objectIndex);
            Text(value.where);
            break;
        case FieldKind::Asset:
            // The asset itself is not stored, just whether there is one and its name; the reader
            // loads it again by that name.
            Plain<uint8_t>(value.asset ? 1 : 0);
            if (value.asset) Text(value.text);
            break;
        case FieldKind::Struct:
            Plain<uint32_t>(static_cast<uint32_t>(value.members.size()));
            // A value may hold fewer members than its type has fields, so each one carries its
            // place.
            for (const PreparedMember& member : value.members) {
                Place(*member.field, value.type->StructFields());
                Value(member.value);
            }
            break;
        case FieldKind::List:
            Plain<uint32_t>(static_cast<uint32_t>(value.items.size()));
            for (const PreparedValue& item : value.items) Value(item);
            break;
    }
}

// ---------------------------------------------------------------- reading

struct Fault {
    // Reads on from "ignored: " in the log line. Load also searches it for "written for other
    // content" and "another version" to tell stale entries from damaged ones, so rewording those
    // two changes the log level.
    std::string what;
};

// Reads through a view without copying, so the entry's bytes must outlive the reader. The position
// moves on only after a length check and so stays within the bytes.
class Reader {
public:
    Reader(std::string_view bytes, size_t objectCount) : bytes_(bytes), objectCount_(objectCount) {}
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    void Bytes(void* data, size_t size) {
        // Compared with what is left rather than by adding size to the position, since a huge size
        // could make that sum wrap round and pass.
        if (size > bytes_.size() - at_) throw Fault{"it ends early"};
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
    }
    template <class T> T Plain() {
        T value;
        Bytes(&value, sizeof value);
        return value;
    }
    std::string Text() {
        const uint32_t size = Plain<uint32_t>();
        if (size > bytes_.size() - at_) throw Fault{"a text runs past the end"};
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }
    // A count of things that each take at least one byte.
    uint32_t Count() {
        const uint32_t count = Plain<uint32_t>();
        // Turns a damaged count away before anything loops over it: a count of a million in an
        // entry with 200 bytes left stops here.
        if (count > bytes_.size() - at_) throw Fault{"a count is larger than the entry"};
        return count;
    }
    Vec3 Vector() {
        Vec3 v;
        v.x = Plain<float>();
        v.y = Plain<float>();
        v.z = Plain<float>();
        return v;
    }
    void SetObjectCount(size_t count) { objectCount_ = count; }
    const FieldInfo& Place(const std::vector<FieldInfo>& fields) {
        const uint16_t place = Plain<uint16_t>();
        if (place >= fields.size()) throw Fault{"a field the game does not know"};
        return fields[place];
    }
    PreparedValue Value(const TypeInfo& type);
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    size_t objectCount_ = 0;
};

PreparedValue Reader::Value(const TypeInfo& type) {
    PreparedValue value;
    // Points at the registered type instead of copying it, so the type information has to live as
    // long as the value.
    value.type = &type;
    switch (type.kind) {
        case FieldKind::Bool: {
            const uint8_t flag = Plain<uint8_t>();
            // The writer stores just 0 or 1; treating any other byte as true would hide the
            // damage.
            if (flag > 1) throw Fault{"a yes/no value is neither"};
            value.boolean = flag == 1;
            break;
        }
        case FieldKind::Int: value.integer = Plain<int32_t>(); break;
        case FieldKind::Enum: {
            value.integer = Plain<int32_t>();
            const auto& values = type.EnumValues();
            auto same = [&value](const auto& entry) { return entry.second == value.integer; };
            if (std::none_of(values.begin(), values.end(), same)) throw Fault{"an enum value the game does not know"};
            break;
        }
        case FieldKind::Float: value.real = Plain<float>(); break;
        case FieldKind::String: value.text = Text(); break;
        case FieldKind::Vec2:
        case FieldKind::Vec3: value.vector = Vector(); break;
        case FieldKind::Color:
            value.color.r = Plain<float>();
            value.color.g = Plain<float>();
            value.color.b = Plain<float>();
            value.color.a = Plain<float>();
            break;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            const int32_t index = Plain<int32_t>();
            // With 5 objects, -1 (no object) to 4 pass and 5 is refused. The sign is tested before
            // the cast, because -1 as a size_t would be a huge number.
            if (index < -1 || (index >= 0 && static_cast<size_t>(index) >= objectCount_))
                throw Fault{"a reference points outside the scene"};
            value.objectIndex = index;
            value.where = Text();
            break;
        }
        case FieldKind::Asset: {
            const uint8_t present = Plain<uint8_t>();
            if (present > 1) throw Fault{"an asset marker is damaged"};
            if (!present) break;
            value.text = Text();
            const AssetTypes::Loader* loader = AssetTypes::Find(type.assetType);
            // The name comes from the entry and may become part of a path, so one like "../x" is
            // refused before a loader gets it.
            if (!Assets::IsSafeName(value.text) || !loader) throw Fault{"an asset name cannot be loaded"};
            std::string error;
            value.asset = (*loader)(value.text, error);
            // The key covers .json files only, so an asset of another kind can vanish while the
            // key still matches. One failed load gives up the whole entry.
            if (!value.asset) throw Fault{"asset \"" + value.text + "\" no longer loads"};
            break;
        }
        case FieldKind::Struct: {
            const uint32_t count = Count();
            const auto& fields = type.StructFields();
            if (count > fields.size()) throw Fault{"a struct has more fields than its type"};
            value.members.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                const FieldInfo& field = Place(fields);
                // Nested structs and lists come back through this same method, each with its own
                // field's type.
                value.members.push_back({&field, Value(*field.type)});
            }
            break;
        }
        case FieldKind::List: {
            const uint32_t count = Count();
            value.items.reserve(std::min<uint32_t>(count, kReserveAtMost));
            for (uint32_t i = 0; i < count; ++i) value.items.push_back(Value(*type.element));
            break;
        }
    }
    return value;
}

// Takes the parts in the order Encode writes them. The index is the object's own place in the
// file, needed to check its parent.
PreparedObject ReadObject(Reader& in, size_t index) {
    PreparedObject object;
    object.name = in.Text();
    object.tag = in.Text();
    object.layer = in.Plain<int32_t>();
    if (object.layer < 0 || object.layer >= LayerNames::kLayerCount) throw Fault{"a layer is out of range"};
    const uint8_t active = in.Plain<uint8_t>();
    if (active > 1) throw Fault{"an active flag is damaged"};
    object.active = active == 1;
    object.position = in.Vector();
    object.rotation = in.Plain<float>();
    object.scale = in.Vector();
    // Object 3 may name -1 for no parent, or 0, 1 or 2; naming itself or a later object is a
    // fault.
    object.parent = in.Plain<int32_t>();
    // Parents come first: anything else would build a child before its parent, or a loop.
    if (object.parent < -1 || (object.parent >= 0 && static_cast<size_t>(object.parent) >= index))
        throw Fault{"an object's parent does not come before it"};
    object.path = in.Text();
    const uint32_t components = in.Count();
    object.components.reserve(std::min<uint32_t>(components, kReserveAtMost));
    for (uint32_t c = 0; c < components; ++c) {
        PreparedComponent component;
        const std::string typeName = in.Text();
        // Component types are stored by name, unlike their fields, and looked up in this build's
        // registry. One unknown name rejects the entry.
        component.type = ComponentRegistry::Get().Find(typeName);
        if (!component.type) throw Fault{"component type \"" + typeName + "\" is not in this game"};
        const uint8_t enabled = in.Plain<uint8_t>();
        if (enabled > 1) throw Fault{"an enabled flag is damaged"};
        component.enabled = enabled == 1;
        const uint32_t fields = in.Count();
        if (fields > component.type->fields.size()) throw Fault{"a component has more fields than " + typeName};
        component.fields.reserve(fields);
        for (uint32_t f = 0; f < fields; ++f) {
            const FieldInfo& field = in.Place(component.type->fields);
            component.fields.push_back({&field, in.Value(*field.type)});
        }
        object.components.push_back(std::move(component));
    }
    return object;
}

bool IsCacheableSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > 100) return false;
    // Dots are left out, which also rules out "." and ".." as folder names.
    return std::all_of(segment.begin(), segment.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// A scene ("Main") or a template by its asset name ("templates/fighters/Jim"): plain names
// joined by slashes, so an entry always lies inside the cache folder.
bool IsCacheableName(const std::string& name) {
    if (name.size() > 300) return false;
    std::string_view rest = name;
    // For "templates/fighters/Jim" the loop tests "templates" and "fighters", and the last line
    // tests "Jim". A leading, trailing or doubled slash leaves an empty segment, which is refused.
    for (size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        if (!IsCacheableSegment(rest.substr(0, slash))) return false;
        rest.remove_prefix(slash + 1);
    }
    return IsCacheableSegment(rest);
}

// The folders between the cache folder and an entry, made private to the player as the folder is.
bool MakePrivateFolders(const std::filesystem::path& folder, const std::filesystem::path& entryFolder) {
    std::error_code error;
    // Folders that are already there do not count as an error.
    std::filesystem::create_directories(entryFolder, error);
    if (error) return false;
    ::chmod(folder.c_str(), 0700);
    std::filesystem::path at = folder;
    // For an entry in "templates/fighters" this reaches the "templates" folder and then "fighters"
    // inside it. A scene lies directly in the cache folder, so its relative path is the single
    // part "." and is skipped.
    for (const auto& part : entryFolder.lexically_relative(folder)) {
        if (part == ".") continue;
        at /= part;
        ::chmod(at.c_str(), 0700);
    }
    return true;
}

}  // namespace

uint64_t CompiledCache::Checksum(std::string_view bytes) { return Mix(kFnvOffset, bytes); }

uint64_t CompiledCache::KeyOf(const std::filesystem::path& contentFolder) {
    std::error_code error;
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    for (auto it = std::filesystem::recursive_directory_iterator(contentFolder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(error)) continue;
        files.emplace_back(it->path().lexically_relative(contentFolder).generic_string(), it->path());
    }
    // Content that cannot be walked or read in full gives 0, which Load and Save take as having no
    // key.
    if (error) return 0;
    // Directory order is not fixed, so without sorting the same content could give another key on
    // the next run.
    std::sort(files.begin(), files.end());
    uint64_t hash = RegistryKey();
    for (const auto& [relative, path] : files) {
        const std::optional<std::string> bytes = ReadWhole(path);
        if (!bytes) return 0;
        // Path and size go in ahead of the bytes to mark where each file begins, so a rename, or
        // text moved from one file to the next, changes the key.
        hash = Mix(hash, relative + '\0' + std::to_string(bytes->size()) + '\0');
        hash = Mix(hash, *bytes);
    }
    // 0 is reserved for "no key", so a hash that happens to be 0 becomes 1.
    return hash == 0 ? 1 : hash;
}

std::string CompiledCache::Encode(const PreparedFile& file, uint64_t key) {
    // Built before the header, which needs the payload's length and checksum.
    Writer payload;
    payload.Text(file.displayName);
    payload.Plain<uint32_t>(static_cast<uint32_t>(file.objects.size()));
    for (const PreparedObject& object : file.objects) {
        payload.Text(object.name);
        payload.Text(object.tag);
        payload.Plain<int32_t>(object.layer);
        payload.Plain<uint8_t>(object.active ? 1 : 0);
        payload.Vector(object.position);
        payload.Plain(object.rotation);
        payload.Vector(object.scale);
        payload.Plain<int32_t>(object.parent);
        payload.Text(object.path);
        payload.Plain<uint32_t>(static_cast<uint32_t>(object.components.size()));
        for (const PreparedComponent& component : object.components) {
            payload.Text(component.type->name);
            payload.Plain<uint8_t>(component.enabled ? 1 : 0);
            payload.Plain<uint32_t>(static_cast<uint32_t>(component.fields.size()));
            for (const PreparedMember& member : component.fields) {
                payload.Place(*member.field, component.type->fields);
                payload.Value(member.value);
            }
        }
    }
    // The header takes 4 + 4 + 8 + 8 + 8 = 32 bytes. kHeaderSize must agree, as Decode starts the
    // payload there.
    Writer entry;
    entry.Bytes(kMagic, sizeof kMagic);
    entry.Plain<uint32_t>(kFormat);
    entry.Plain<uint64_t>(key);
    entry.Plain<uint64_t>(payload.out().size());
    entry.Plain<uint64_t>(Checksum(payload.out()));
    entry.out() += payload.out();
    // out() returns a reference, so without the move the whole entry would be copied.
    return std::move(entry.out());
}

std::shared_ptr<PreparedFile> CompiledCache::Decode(std::string_view bytes, uint64_t key, std::string& error) {
    try {
        // An entry shorter than the header gives a shorter view, and the read that runs out of
        // bytes throws "it ends early".
        Reader header(bytes.substr(0, std::min(bytes.size(), kHeaderSize)));
        char magic[4];
        header.Bytes(magic, sizeof magic);
        if (std::memcmp(magic, kMagic, sizeof magic) != 0) throw Fault{"it is not a scene cache entry"};
        // Format and key are tested before length and checksum, so an entry from an older build is
        // reported as stale and not as damaged.
        if (header.Plain<uint32_t>() != kFormat) throw Fault{"it was written by another version of the game"};
        if (header.Plain<uint64_t>() != key) throw Fault{"it was written for other content or another build"};
        const uint64_t length = header.Plain<uint64_t>();
        const uint64_t checksum = header.Plain<uint64_t>();
        // By now the header has been read in full, so the entry is long enough for this cut.
        const std::string_view payload = bytes.substr(kHeaderSize);
        if (length != payload.size()) throw Fault{"its length is wrong (cut short or padded)"};
        if (checksum != Checksum(payload)) throw Fault{"its checksum does not match"};

        Reader in(payload);
        auto file = std::make_shared<PreparedFile>();
        file->displayName = in.Text();
        const uint32_t count = in.Count();
        // Must be set before the first object is read: references may point at later objects, and
        // with the count still 0 every index from 0 up would be refused.
        in.SetObjectCount(count);
        // Room is limited by what the payload could hold: 5300 bytes reserve space for 100 objects
        // at most, whatever the count says.
        file->objects.reserve(std::min<uint32_t>(count, payload.size() / kSmallestObject));
        for (uint32_t i = 0; i < count; ++i) file->objects.push_back(ReadObject(in, i));
        // Left-over bytes mean the reading did not follow the writing, even though the checksum
        // matched.
        if (!in.AtEnd()) throw Fault{"it has bytes after the last object"};
        if (file->objects.empty()) throw Fault{"it holds no objects"};
        return file;
    } catch (const Fault& fault) {
        error = fault.what;
        return nullptr;
    }
}

// "Main" becomes "Main.scene-cache" in the cache folder. An empty path means the asset cannot be
// kept, and Load and Save both stop on it.
std::filesystem::path CompiledCache::EntryOf(const std::filesystem::path& folder, const std::string& sceneName) {
    if (folder.empty() || !IsCacheableName(sceneName)) return {};
    return folder / (sceneName + ".scene-cache");
}

std::shared_ptr<PreparedFile> CompiledCache::Load(const std::filesystem::path& folder, const std::string& sceneName,
                                                  uint64_t key) {
    const std::filesystem::path entry = EntryOf(folder, sceneName);
    std::error_code error;
    // A missing entry is normal on a first run, so it returns without a log line.
    if (entry.empty() || key == 0 || !std::filesystem::exists(entry, error)) return nullptr;
    // Tested before opening, since reading from a pipe of that name could wait for ever.
    if (!std::filesystem::is_regular_file(entry, error)) {
        Log::Warning("scene cache " + entry.string() + " ignored: it is not a regular file");
        return nullptr;
    }
    // Stands when the file cannot be read; Decode replaces it with its own reason.
    std::string reason = "it cannot be read";
    const std::optional<std::string> bytes = ReadWhole(entry);
    std::shared_ptr<PreparedFile> file = bytes ? Decode(*bytes, key, reason) : nullptr;
    if (!file) {
        // Stale entries are expected after content changes; anything else means the file was damaged.
        const bool stale = reason.find("written for other content") != std::string::npos ||
                           reason.find("another version") != std::string::npos;
        const std::string line = "scene cache " + entry.string() + " ignored: " + reason;
        if (stale)
            Log::Info(line);
        else
            Log::Warning(line);
    }
    return file;
}

// Failing to write is never fatal: the asset is prepared from its source again next time.
void CompiledCache::Save(const std::filesystem::path& folder, const std::string& sceneName, const PreparedFile& file,
                         uint64_t key) {
    const std::filesystem::path entry = EntryOf(folder, sceneName);
    if (entry.empty() || key == 0) return;
    if (!MakePrivateFolders(folder, entry.parent_path())) return;
    std::error_code error;
    const std::string bytes = Encode(file, key);
    // Written beside the entry under a name with the process id, so two running games do not share
    // a partial file and the rename stays within one folder.
    const std::filesystem::path partial = entry.string() + ".part-" + std::to_string(::getpid());
    // O_TRUNC drops what an earlier process with the same id left behind, O_NOFOLLOW refuses a
    // symbolic link at that name, and 0600 keeps the file to its owner.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    size_t written = 0;
    // write may take fewer bytes than offered, so the rest is offered again. An error ends the
    // loop with written too small, which the completeness test below catches.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // close stands first in the condition so that it runs even after a short write, and because it
    // can itself report a failed write.
    const bool complete = ::close(fd) == 0 && written == bytes.size();
    // The rename replaces an older entry in one step, so a reader finds either the old entry or
    // the complete new one.
    if (complete) std::filesystem::rename(partial, entry, error);
    if (!complete || error) {
        std::filesystem::remove(partial, error);
        Log::Info("scene cache " + entry.string() + " not written; the scene is prepared from its files next time too");
    }
}

}  // namespace engine
