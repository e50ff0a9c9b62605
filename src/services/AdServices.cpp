/*
 * Holds the advert services in one lazily built record and picks which one answers each call. An
 * installed service wins, and the simulated one steps in when the pointer is null. The choice is
 * made anew on every call, so a swap reaches the next caller, while references already handed out
 * still point at the former service.
 */
#include "services/AdServices.h"

#include "services/SimulatedAdNetwork.h"
#include "services/SimulatedAppOpenService.h"

#include <memory>

namespace Tumblekin {
namespace {

struct Installed {
    std::unique_ptr<SimulatedAdNetwork> simulatedMediation = std::make_unique<SimulatedAdNetwork>();
    std::unique_ptr<SimulatedAppOpenService> simulatedAppOpen = std::make_unique<SimulatedAppOpenService>();
    // Not owned: whoever installs a service must keep it alive until it is replaced or cleared.
    IAdNetwork* mediation = nullptr;
    IAppOpenAdService* appOpen = nullptr;
};

Installed& Services() {
    static Installed installed;
    return installed;
}

}  // namespace

IAdNetwork& AdServices::Mediation() {
    Installed& services = Services();
    return services.mediation ? *services.mediation : *services.simulatedMediation;
}

IAppOpenAdService& AdServices::AppOpen() {
    Installed& services = Services();
    return services.appOpen ? *services.appOpen : *services.simulatedAppOpen;
}

void AdServices::UseMediation(IAdNetwork* network) { Services().mediation = network; }
void AdServices::UseAppOpen(IAppOpenAdService* service) { Services().appOpen = service; }
SimulatedAdNetwork& AdServices::SimulatedMediation() { return *Services().simulatedMediation; }
SimulatedAppOpenService& AdServices::SimulatedAppOpen() { return *Services().simulatedAppOpen; }

void AdServices::ResetForTests() {
    Installed& services = Services();
    services.mediation = nullptr;
    services.appOpen = nullptr;
    // Destroys the previous simulated service, so references obtained earlier dangle from here on.
    services.simulatedMediation = std::make_unique<SimulatedAdNetwork>();
    services.simulatedAppOpen = std::make_unique<SimulatedAppOpenService>();
    SimulatedAdNetwork::SetSettings(SimulatedAdSettings{});
}

}  // namespace Tumblekin
