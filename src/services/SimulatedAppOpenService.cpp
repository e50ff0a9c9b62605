/*
 * Plays the life of an app-open advert on timers: start-up, load, show and close, with each
 * outcome reported to the listener. A load that succeeds sets a flag that Show uses up, so another
 * advert needs another load. While an advert is up the game's time scale is 0, and Close puts back
 * the value saved by Show. Timing and failures come from the app-open settings held by
 * SimulatedAdNetwork, and the picture on screen is a SimulatedAdOverlay that asks this service for
 * the seconds left.
 */
#include "services/SimulatedAppOpenService.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/AppOpenAdListener.h"
#include "services/ConsentService.h"
#include "services/SimulatedAdNetwork.h"
#include "services/SimulatedAdOverlay.h"

#include <cmath>

namespace Tumblekin {

SimulatedAppOpenService::~SimulatedAppOpenService() {
    // The overlay's callbacks capture this service, so the overlay must not outlive it.
    if (auto* view = view_.Get()) engine::Runtime::Get().Destroy(view);
}

void SimulatedAppOpenService::Initialize(InitCallback onComplete) {
    if (initialized_) {
        AdapterStates states{{kAdapterName, "Ready"}};
        // The states are a local variable, so the pointer is good only during the callback.
        if (onComplete) onComplete(reportMissingAdapters ? nullptr : &states);
        return;
    }
    // Callers that arrive during start-up join the queue, and the one timer already running
    // answers them all.
    if (onComplete) initCallbacks_.push_back(std::move(onComplete));
    if (initializing_) return;
    initializing_ = true;
    timer_.After(0.1, [this] {
        // The flags change before the callbacks run, so a callback that calls Initialize or
        // WhenInitialized again is answered at once instead of being queued.
        initialized_ = true;
        initializing_ = false;
        AdapterStates states{{kAdapterName, "Ready"}};
        auto callbacks = std::move(initCallbacks_);
        for (auto& callback : callbacks) callback(reportMissingAdapters ? nullptr : &states);
        auto waiting = std::move(whenInitialized_);
        for (auto& callback : waiting) callback();
    });
}

void SimulatedAppOpenService::WhenInitialized(std::function<void()> callback) {
    if (initialized_) callback();
    else whenInitialized_.push_back(std::move(callback));
}

void SimulatedAppOpenService::Load(std::string_view adUnitId) {
    // A request made during a running load is dropped: it is not recorded and gets no answer of
    // its own.
    if (loading_) return;
    loading_ = true;
    loadRequests_.emplace_back(adUnitId);
    double seconds = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).loadSeconds;
    // The id is copied into a string because the view's text may be gone when the timer fires.
    timer_.After(seconds, [this, id = std::string(adUnitId)] { FinishLoad(id); });
}

void SimulatedAppOpenService::FinishLoad(std::string adUnitId) {
    loading_ = false;
    // This must be a reference: the used fail code is erased from the shared settings. With codes
    // 509 and 3 and fill on, two loads fail and the third succeeds.
    SimulatedFormatSettings& settings = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen);
    std::string reason;
    if (!settings.failCodes.empty()) {
        reason = "Error code " + std::to_string(settings.failCodes.front()) + " for " + adUnitId;
        settings.failCodes.erase(settings.failCodes.begin());
    } else if (!settings.fill) {
        reason = "No fill.";
    }
    // An empty reason stands for success, so every failure branch above has to set a text.
    if (!reason.empty()) {
        if (listener_) listener_->OnAppOpenLoadFailed(reason);
        return;
    }
    loaded_ = true;
    if (listener_) listener_->OnAppOpenLoaded({kAdapterName, "Simulated App Open"});
}

void SimulatedAppOpenService::Show() {
    const SimulatedFormatSettings& settings = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen);
    if (!loaded_ || showing_) {
        if (listener_) listener_->OnAppOpenShowFailed("The app open ad is not ready.");
        return;
    }
    loaded_ = false;
    showing_ = true;
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    if (listener_) listener_->OnAppOpenShown();
    AdValue value;
    // The value is in millionths of a dollar, rounded to the nearest: 0.004 dollars become 4000.
    value.valueMicros =
        static_cast<int64_t>(std::llround(SimulatedAdNetwork::RevenueOf(SimulatedAdFormat::AppOpen, impressions_++) * 1e6));
    if (listener_) listener_->OnAppOpenPaid(value, {kAdapterName, "Simulated App Open"});
    // The start time and showing_ must be set before the overlay is created, because Create asks
    // for the seconds left at once. With showing_ false it would get 0 and look finished.
    shownAt_ = engine::Time::realtimeSinceStartup();
    SimulatedAdOverlay::Source source{[this] { return SecondsLeft(); }, [this] { return SecondsLeft() <= 0.0; },
                                      [this] { Close(); }, ConsentService::PersonalisedAdvertsAllowed()};
    view_ = SimulatedAdOverlay::Create(SimulatedAdOverlay::Kind::AppOpen, std::move(source));
    // An app-open advert goes away by itself when it has run its length.
    timer_.After(settings.advertSeconds, [this] { Close(); });
}

double SimulatedAppOpenService::SecondsLeft() const {
    if (!showing_) return 0.0;
    double length = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).advertSeconds;
    double left = shownAt_ + length - engine::Time::realtimeSinceStartup();
    return left > 0.0 ? left : 0.0;
}

void SimulatedAppOpenService::Close() {
    // The close button and the length timer both lead here. With nothing showing the call does
    // nothing, so a dismissal is not reported twice.
    if (!showing_) return;
    showing_ = false;
    if (auto* view = view_.Get()) engine::Runtime::Get().Destroy(view);
    engine::Time::SetTimeScale(timeScaleBefore_);
    if (listener_) listener_->OnAppOpenDismissed();
}

}  // namespace Tumblekin
