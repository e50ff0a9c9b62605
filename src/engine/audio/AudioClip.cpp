/*
 * Finds, measures and caches audio clips by asset name. Load works below the explicit root if one
 * is set, otherwise below Assets::Root(), and reads only the file's header information for the
 * clip. Clips are shared: the same name gives the same object until the cache is cleared or the
 * root changes.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

// Clips live in the content folder's audio/ unless a test points them elsewhere.
struct ClipCache {
    // Empty means that Assets::Root() is used.
    std::filesystem::path explicitRoot;
    std::filesystem::path root;  // the folder the cached clips came from
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Names come from content files; they must stay inside the assets folder.
bool IsSafeAssetName(const std::filesystem::path& name) {
    // has_root_name also catches Windows names such as "C:click", which have a drive but are not
    // absolute.
    if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
    for (const auto& part : name) {
        // Compares whole path parts, so "a/../b" is refused while "a..b" is fine.
        if (part == "..") return false;
    }
    return true;
}

std::filesystem::path FindClipFile(const std::filesystem::path& base) {
    // A name that already has its extension is taken as it stands if the file exists.
    if (base.has_extension() && std::filesystem::is_regular_file(base)) return base;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path candidate = base;
        // += appends where replace_extension would cut: "step.1" becomes "step.1.wav". With both
        // files present, .wav wins.
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    }
    return {};
}

const bool kRegistered = [] {
    AssetTypes::Register(typeid(AudioClip), "AudioClip", [](const std::string& name, std::string& error) {
        return std::static_pointer_cast<void>(AudioClip::Load(name, error));
    });
    return true;
}();

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)), file_(std::move(file)), lengthSeconds_(lengthSeconds), frequency_(frequency),
      channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetName, std::string& error) {
    (void)kRegistered;
    ClipCache& cache = Cache();
    const std::filesystem::path& root = cache.explicitRoot.empty() ? Assets::Root() : cache.explicitRoot;
    // The same name may mean another file under a new root, so the old clips are dropped. Those
    // still in use live on through their shared pointers.
    if (root != cache.root) {
        cache.clips.clear();
        cache.root = root;
    }
    if (auto it = cache.clips.find(assetName); it != cache.clips.end()) return it->second;
    if (!IsSafeAssetName(assetName)) {
        error = "audio clip \"" + assetName + "\": the name must be a path inside the assets folder";
        return nullptr;
    }
    const std::filesystem::path base = cache.root / assetName;
    const std::filesystem::path file = FindClipFile(base);
    if (file.empty()) {
        error = "audio clip \"" + assetName + "\": no file " + base.string() + ".wav or .ogg";
        return nullptr;
    }
    AudioFileInfo info;
    std::string why;
    if (!ReadAudioFileInfo(file, info, why)) {
        error = "audio clip \"" + assetName + "\": " + why;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(assetName, file, info.lengthSeconds, info.frequency, info.channels);
    // Only successful loads are cached, so a missing or unreadable file is looked for again next
    // time.
    cache.clips[assetName] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
    // Has no file and is not cached; a negative length becomes 0.
    return std::make_shared<AudioClip>(std::move(name), std::filesystem::path{}, std::max(0.0f, lengthSeconds), 44100, 1);
}

void AudioClip::SetAssetsRoot(std::filesystem::path root) {
    // An empty root switches back to Assets::Root().
    Cache().explicitRoot = std::move(root);
    Cache().clips.clear();
}

const std::filesystem::path& AudioClip::assetsRoot() {
    return Cache().explicitRoot.empty() ? Assets::Root() : Cache().explicitRoot;
}

void AudioClip::ClearCache() { Cache().clips.clear(); }

}  // namespace engine
