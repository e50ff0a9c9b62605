#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The sound device path on SDL's dummy audio driver: the same playing state
// as the null backend, with real samples loaded and mixed.
TEST(MixerBackendTest, RealDeviceKeepsTheSamePlayingStateAndSurvivesBeingClosed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime::Reset();
    AudioSystem::Reset();
    Log::SetQuiet(true);
    AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    std::string error;
    auto click = AudioClip::Load("audio/ui_click", error);
    ASSERT_TRUE(click) << error;

    GameObject* object = CreateGameObject("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    {
        AudioSystem audio(AudioSystem::Backend::Mixer);
        EXPECT_EQ(audio.backend(), AudioSystem::Backend::Mixer);
        Runtime::Get().AddSystem(&audio);
        for (int i = 0; i < AudioSystem::kChannelCount + 4; ++i) source->PlayOneShot(click);  // more than the channels
        source->volume = 0.5f;
        Runtime::Get().Frame(1.0 / 60.0);
        EXPECT_TRUE(source->isPlaying());
        Runtime::Get().RemoveSystem(&audio);
    }
    // The device is gone; the voices still run out on time and stopping them is harmless.
    Runtime::Get().RunFor(click->length() + 0.1);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(click);
    source->Stop();
    Runtime::Reset();
    AudioClip::SetAssetsRoot("assets");
}

}  // namespace
}  // namespace engine
