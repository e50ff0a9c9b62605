#pragma once

#include "engine/core/Handle.h"
#include "services/IAppOpenAdService.h"
#include "services/ServiceTimer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A local app-open advert service: loads follow the "appOpen" settings of the simulated
// network (time, failures, fill), a shown advert covers the game for its length and closes by
// itself (or by its close button), and each impression reports a paid value.
class SimulatedAppOpenService : public IAppOpenAdService {
public:
    // The adapter name the simulated service reports.
    static constexpr const char* kAdapterName = "SimulatedAppOpenAdapter";

    ~SimulatedAppOpenService() override;

    void SetListener(AppOpenAdListener* listener) override { listener_ = listener; }
    void Initialize(InitCallback onComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void WhenInitialized(std::function<void()> callback) override;
    void Load(std::string_view adUnitId) override;
    void Show() override;
    bool IsShowing() const override { return showing_; }

    void Close();  // the close button
    double SecondsLeft() const;
    const std::vector<std::string>& LoadRequests() const { return loadRequests_; }
    // Tests: the adapter states are missing from the start-up report.
    bool reportMissingAdapters = false;

private:
    void FinishLoad(std::string adUnitId);

    AppOpenAdListener* listener_ = nullptr;
    bool initialized_ = false;
    bool initializing_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    int impressions_ = 0;
    float timeScaleBefore_ = 1.0f;
    double shownAt_ = 0.0;
    std::vector<std::string> loadRequests_;
    std::vector<std::function<void()>> whenInitialized_;
    std::vector<InitCallback> initCallbacks_;
    engine::Handle<engine::GameObject> view_;
    ServiceTimer timer_;
};

}  // namespace Tumblekin
