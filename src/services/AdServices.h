#pragma once

namespace Tumblekin {

class IAdNetwork;
class IAppOpenAdService;
class SimulatedAdNetwork;
class SimulatedAppOpenService;

// Which advert services serve the game. By default the simulated ones; a test may install its own.
class AdServices {
public:
    AdServices() = delete;

    static IAdNetwork& Mediation();
    static IAppOpenAdService& AppOpen();
    // Null returns to the simulated service.
    static void UseMediation(IAdNetwork* network);
    static void UseAppOpen(IAppOpenAdService* service);

    static SimulatedAdNetwork& SimulatedMediation();
    static SimulatedAppOpenService& SimulatedAppOpen();
    // FOR TESTS: fresh simulated services with default settings (after Runtime::Reset dropped their timers).
    static void ResetForTests();
};

}  // namespace Tumblekin
