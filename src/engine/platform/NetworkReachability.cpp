/*
 * Answers whether the machine seems to have a network by looking at its own interfaces, not by
 * contacting a host. IsReachable first consults a process-wide override, and without one it scans
 * the system's interfaces and needs a single usable entry. Status maps that answer onto two
 * NetworkStatus values.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {
namespace {

std::optional<bool>& OverrideValue() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

bool NetworkReachability::AnyUsable(const std::vector<Interface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [](const Interface& i) { return i.up && !i.loopback && i.hasInetAddress; });
}

std::vector<NetworkReachability::Interface> NetworkReachability::SystemInterfaces() {
    std::vector<Interface> result;
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which AnyUsable turns into "not reachable".
    if (getifaddrs(&list) != 0) return result;
    // getifaddrs lists an interface once per address; merge them by name.
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        auto it = std::find_if(result.begin(), result.end(), [&](const Interface& i) { return i.name == entry->ifa_name; });
        if (it == result.end()) {
            result.push_back(Interface{entry->ifa_name, false, false, false});
            it = result.end() - 1;
        }
        it->up = it->up || (entry->ifa_flags & IFF_UP) != 0;
        it->loopback = it->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null for an interface without an address; AF_UNSPEC then leaves
        // hasInetAddress as it was.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        it->hasInetAddress = it->hasInetAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return result;
}

bool NetworkReachability::IsReachable() {
    // Tests whether an override is set, not its value: an override of false returns false here
    // without a scan.
    if (OverrideValue()) return *OverrideValue();
    return AnyUsable(SystemInterfaces());
}

NetworkStatus NetworkReachability::Status() {
    return IsReachable() ? NetworkStatus::ReachableViaLocalAreaNetwork : NetworkStatus::NotReachable;
}

void NetworkReachability::SetOverride(std::optional<bool> reachable) { OverrideValue() = reachable; }

std::optional<bool> NetworkReachability::Override() { return OverrideValue(); }

}  // namespace engine
