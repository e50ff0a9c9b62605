/*
 * Registers the fields of AudioItem under their content names during static initialisation. The
 * lambda is called on the spot, and the constant it fills exists only to make that call happen.
 */
#include "audio/AudioItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"

namespace Tumblekin {
namespace {

const bool kAudioItemRegistered = [] {
    engine::RegisterStruct<AudioItem>("AudioItem", [](auto& f) {
        f.Field("name", &AudioItem::name)
            .Field("volume", &AudioItem::volume)
            .Field("MinTimeBetweenCall", &AudioItem::MinTimeBetweenCall)
            .Field("loop", &AudioItem::loop)
            .Field("clip", &AudioItem::clip)
            .Field("lastTimePlayed", &AudioItem::lastTimePlayed);
    });
    return true;
}();

}  // namespace
}  // namespace Tumblekin
