#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tumblekin {

class AppOpenAdListener;

// The second advert service: it is started by the consent step and serves app-open adverts.
class IAppOpenAdService {
public:
    // Adapter name -> state text ("Ready", "NotReady").
    using AdapterStates = std::map<std::string, std::string>;
    using InitCallback = std::function<void(const AdapterStates*)>;

    virtual ~IAppOpenAdService() = default;

    virtual void SetListener(AppOpenAdListener* listener) = 0;
    virtual void Initialize(InitCallback onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    // Calls back at once when already initialised.
    virtual void WhenInitialized(std::function<void()> callback) = 0;

    virtual void Load(std::string_view adUnitId) = 0;
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Tumblekin
