#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {
class SettingsStore;
}

namespace Tumblekin {

// Makes the frame's writes to the saved game durable before the next frame
// starts: the last thing every frame does.
class StoreFlushSystem : public engine::EngineSystem {
public:
    explicit StoreFlushSystem(engine::SettingsStore& store) : store_(store) {}
    int Order() const override { return engine::SystemOrder::StoreFlush; }
    void EndFrame() override;

private:
    engine::SettingsStore& store_;
};

}  // namespace Tumblekin
