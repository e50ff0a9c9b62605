/*
 * Flushes the store at frame end when writes are pending.
 */
#include "app/StoreFlushSystem.h"

#include "engine/storage/SettingsStore.h"

namespace Tumblekin {

void StoreFlushSystem::EndFrame() {
    if (store_.HasPendingWrites()) store_.Flush();
}

}  // namespace Tumblekin
