/*
 * Holds the audio state shared by the whole program: the backend, the list of sources and the
 * record of what was played. The backend is never null, as a silent one stands in.
 */
#include "AudioRuntime.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Long autoplay runs play thousands of sounds; the log keeps the recent ones
// (counts stay exact).
constexpr size_t kPlayLogLimit = 4096;

}  // namespace

AudioRuntime& AudioRuntime::Get() {
    static AudioRuntime runtime;
    return runtime;
}

AudioRuntime::AudioRuntime() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioRuntime::UseBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

double AudioRuntime::Now() const { return Runtime::Get().clock().unscaledTime; }

// The list holds plain pointers, so a source has to be removed before it is destroyed.
void AudioRuntime::AddSource(AudioSource* source) { sources_.push_back(source); }

void AudioRuntime::RemoveSource(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioRuntime::RecordPlay(AudioPlayRecord record) {
    // Counted before the record is moved into the log.
    ++playCounts_[record.clipName];
    // Dropping the oldest 2048 entries at once keeps the costly shift rare.
    if (playLog_.size() >= kPlayLogLimit) playLog_.erase(playLog_.begin(), playLog_.begin() + kPlayLogLimit / 2);
    playLog_.push_back(std::move(record));
}

int AudioRuntime::PlayCount(const std::string& clipName) const {
    auto it = playCounts_.find(clipName);
    return it == playCounts_.end() ? 0 : it->second;
}

void AudioRuntime::ClearPlayLog() {
    playLog_.clear();
    playCounts_.clear();
}

}  // namespace engine
