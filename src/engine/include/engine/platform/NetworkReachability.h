#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkStatus { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the machine has a network route, from its network interfaces: any
// interface other than loopback that is up and has an IPv4 or IPv6 address.
class NetworkReachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        bool hasInetAddress = false;  // IPv4 or IPv6
    };

    static bool IsReachable();
    static NetworkStatus Status();

    // Forces the answer (tests, headless runs); nullopt goes back to the OS.
    static void SetOverride(std::optional<bool> reachable);
    static std::optional<bool> Override();

    // The rule applied to a list of interfaces (what IsReachable uses on the OS's list).
    static bool AnyUsable(const std::vector<Interface>& interfaces);
    static std::vector<Interface> SystemInterfaces();
};

}  // namespace engine
