/*
 * Keeps one process-wide factory that Install replaces and Create calls, giving null while it is
 * empty.
 */
#include "app/AutoplayDriver.h"

namespace Tumblekin {

namespace {
AutoplayDriver::Factory& InstalledFactory() {
    // Built on first use, so Install may run while other files' statics are still being
    // initialised.
    static AutoplayDriver::Factory factory;
    return factory;
}
}  // namespace

void AutoplayDriver::Install(Factory factory) { InstalledFactory() = std::move(factory); }

bool AutoplayDriver::IsInstalled() { return static_cast<bool>(InstalledFactory()); }

std::unique_ptr<AutoplayDriver> AutoplayDriver::Create(const Request& request) {
    return InstalledFactory() ? InstalledFactory()(request) : nullptr;
}

}  // namespace Tumblekin
