/*
 * Simulates an advert network inside the game: adverts are loaded, shown and closed on timers, and
 * the outcomes go to the listener. Each format has a slot that moves from empty to loading and
 * then to ready, or back to empty on failure. A full-screen show uses up the ready state, whereas
 * a banner stays ready while hidden. showing_ holds the one full-screen advert that may be up at a
 * time. Delays, fill, failure codes and revenue come from a single settings object shared by all
 * instances.
 */
#include "services/SimulatedAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/AdNetworkListener.h"
#include "services/SimulatedAdOverlay.h"
#include "services/SimulatedBannerView.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Tumblekin {
namespace {

// Created on first use, so the static setters work before any network object exists and their
// values outlive each one.
SimulatedAdSettings& SharedSettings() {
    static SimulatedAdSettings settings;
    return settings;
}

// Real time, because showing an advert can set the time scale to zero while its countdown has to
// go on.
double Now() { return engine::Time::realtimeSinceStartup(); }

const char* UnitName(SimulatedAdFormat format) {
    switch (format) {
        case SimulatedAdFormat::Interstitial: return "interstitial";
        case SimulatedAdFormat::Rewarded: return "rewarded_video";
        case SimulatedAdFormat::Banner: return "banner";
        case SimulatedAdFormat::Mrec: return "mrec";
        case SimulatedAdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;

SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (showing_) {
        // The overlay's callbacks capture this object, so the view must not stay on screen after
        // it.
        if (auto* view = showing_->view.Get()) engine::Runtime::Get().Destroy(view);
    }
}

bool SimulatedAdNetwork::Configure(std::string_view jsonTextOrPath, std::string* error) {
    std::string text(jsonTextOrPath);
    std::string source = "advert settings";
    // Text whose first non-blank character is "{" is taken as the settings themselves; anything
    // else is taken as a file path.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text[first] != '{') {
        // Copied before ReadWholeFile replaces the text with the file's content, so later errors
        // can still name the file.
        source = text;
        if (!ReadWholeFile(source, text)) {
            if (error) *error = "advert settings file " + source + " cannot be read";
            return false;
        }
    }
    std::string problem;
    auto parsed = SimulatedAdSettings::Parse(text, source, problem);
    if (!parsed) {
        if (error) *error = problem;
        return false;
    }
    // Reached only after a successful parse, so a failure leaves the earlier settings in force.
    SharedSettings() = *parsed;
    return true;
}

bool SimulatedAdNetwork::ConfigureFromEnvironment(std::string* error) {
    const char* path = std::getenv("TUMBLEKIN_ADS_CONFIG");
    // Having no path set is not an error: the current settings stay and the call succeeds.
    if (!path || !*path) return true;
    return Configure(path, error);
}

void SimulatedAdNetwork::SetSettings(const SimulatedAdSettings& settings) { SharedSettings() = settings; }

const SimulatedAdSettings& SimulatedAdNetwork::Settings() { return SharedSettings(); }

void SimulatedAdNetwork::SetAutoClose(bool autoClose) { SharedSettings().autoClose = autoClose; }

// Returns a reference into the shared settings, not a copy; FinishLoad relies on this to use up
// failure codes.
SimulatedFormatSettings& SimulatedAdNetwork::FormatSettings(SimulatedAdFormat format) {
    SimulatedAdSettings& settings = SharedSettings();
    switch (format) {
        case SimulatedAdFormat::Interstitial: return settings.interstitial;
        case SimulatedAdFormat::Rewarded: return settings.rewarded;
        case SimulatedAdFormat::Banner: return settings.banner;
        case SimulatedAdFormat::Mrec: return settings.mrec;
        case SimulatedAdFormat::AppOpen: break;
    }
    return settings.appOpen;
}

double SimulatedAdNetwork::RevenueOf(SimulatedAdFormat format, int impressionNumber) {
    double base = FormatSettings(format).revenue;
    // Varies the payment in a repeating cycle of five: 0.75, 0.875, 1, 1.125 and 1.25 times the
    // base, which average to the base. Impression number 7 has remainder 2 and so pays exactly the
    // base.
    return base * (0.75 + 0.125 * (impressionNumber % 5));
}

void SimulatedAdNetwork::SetMetaData(std::string_view key, std::string_view value) {
    metaData_[std::string(key)] = std::string(value);
}

void SimulatedAdNetwork::SetPersonalisedAdverts(bool personalised) {
    // Logged only on a change, so repeating the same choice stays silent.
    if (personalised_ != personalised)
        engine::Log::Info(personalised ? "Adverts: personalised adverts allowed by the player's consent"
                                       : "Adverts: the player declined consent; only non-personalised adverts are served");
    personalised_ = personalised;
}

void SimulatedAdNetwork::Init(std::string_view) {
    // Starting the service takes a moment, like the real one.
    timer_.After(0.1, [this] {
        initialized_ = true;
        if (listener_) listener_->OnSdkInitialized();
    });
}

bool SimulatedAdNetwork::IsReady(SimulatedAdFormat format) const {
    // Uses find, as operator[] would add a slot and cannot be called on a const map.
    auto it = slots_.find(static_cast<int>(format));
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

const std::vector<double>& SimulatedAdNetwork::LoadRequestTimes(SimulatedAdFormat format) const {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<double> none;
    auto it = slots_.find(static_cast<int>(format));
    return it == slots_.end() ? none : it->second.loadRequests;
}

void SimulatedAdNetwork::Load(SimulatedAdFormat format) {
    Slot& slot = SlotOf(format);
    // A request during a running load is dropped and not recorded. A ready slot is loaded again
    // and stops being ready until that load ends.
    if (slot.state == SlotState::Loading) return;
    slot.state = SlotState::Loading;
    slot.loadRequests.push_back(Now());
    timer_.After(FormatSettings(format).loadSeconds, [this, format] { FinishLoad(format); });
}

void SimulatedAdNetwork::FinishLoad(SimulatedAdFormat format) {
    SimulatedFormatSettings& settings = FormatSettings(format);
    // Each listed code fails one load, in order, and is then removed: with codes 3 and 7 the first
    // two loads fail and the third depends on fill. The list is shared, so loads of this format by
    // another instance use it up too.
    if (!settings.failCodes.empty()) {
        int code = settings.failCodes.front();
        settings.failCodes.erase(settings.failCodes.begin());
        ReportLoadFailed(format, code);
    } else if (!settings.fill) {
        ReportLoadFailed(format, SimulatedAdSettings::kNoFillCode);
    } else {
        ReportLoaded(format);
    }
}

void SimulatedAdNetwork::ReportLoaded(SimulatedAdFormat format) {
    // Set before the listener is called, so a listener that shows the advert straight from its
    // callback finds it ready.
    SlotOf(format).state = SlotState::Ready;
    // Without a listener the method ends here, so a loaded banner is ready but goes on screen only
    // through DisplayBanner.
    if (!listener_) return;
    switch (format) {
        case SimulatedAdFormat::Interstitial: listener_->OnInterstitialLoaded(); break;
        case SimulatedAdFormat::Rewarded: listener_->OnRewardedLoaded(); break;
        case SimulatedAdFormat::Banner:
        case SimulatedAdFormat::Mrec: {
            bool mrec = format == SimulatedAdFormat::Mrec;
            // A loaded banner goes on screen at once, as the mediation banners do.
            ShowBannerView(mrec);
            listener_->OnBannerLoaded(mrec);
            break;
        }
        // The listener is not told about app-open loads; IsReady gives the outcome.
        case SimulatedAdFormat::AppOpen: break;
    }
}

void SimulatedAdNetwork::ReportLoadFailed(SimulatedAdFormat format, int code) {
    // The slot must leave the loading state before the report, or a retry made from the listener's
    // callback would be dropped by Load.
    SlotOf(format).state = SlotState::Empty;
    if (!listener_) return;
    switch (format) {
        case SimulatedAdFormat::Interstitial: listener_->OnInterstitialLoadFailed(code); break;
        case SimulatedAdFormat::Rewarded: listener_->OnRewardedLoadFailed(code); break;
        case SimulatedAdFormat::Banner: listener_->OnBannerLoadFailed(false, code); break;
        case SimulatedAdFormat::Mrec: listener_->OnBannerLoadFailed(true, code); break;
        case SimulatedAdFormat::AppOpen: break;
    }
}

void SimulatedAdNetwork::ShowFullScreen(SimulatedAdFormat format) {
    const SimulatedFormatSettings& settings = FormatSettings(format);
    // Tested before the slot is touched, so a show refused because of another advert keeps its own
    // advert ready for later.
    if (showing_) {
        ReportShowFailed(format, 520);  // another advert is still on screen
        return;
    }
    if (!IsReady(format)) {
        ReportShowFailed(format, SimulatedAdSettings::kNoFillCode);
        return;
    }
    SlotOf(format).state = SlotState::Empty;  // an advert is shown once
    // The slot is already empty at this point, so a configured show failure uses up the advert and
    // a new load is needed.
    if (settings.showFailCode != 0) {
        ReportShowFailed(format, settings.showFailCode);
        return;
    }
    // Records the time scale before the pause below. Taken afterwards it would be zero, and
    // CloseAdvert would leave the game stopped.
    Showing showing{format, Now(), settings.advertSeconds, false, engine::Time::timeScale(), {}};
    showing_ = showing;
    if (pauseGameOnAds_) engine::Time::SetTimeScale(0.0f);
    // showing_ is filled in before the view is created, because the view's callbacks read the
    // countdown and the finished state from it.
    SimulatedAdOverlay::Source view{[this] { return SecondsLeft(); }, [this] { return AdvertFinished(); },
                                    [this] { CloseAdvert(); }, personalised_};
    engine::Log::Info(std::string("Adverts: showing a ") + (personalised_ ? "personalised " : "non-personalised ") +
                      UnitName(format) + " advert");
    showing_->view = SimulatedAdOverlay::Create(
        format == SimulatedAdFormat::Rewarded ? SimulatedAdOverlay::Kind::Rewarded : SimulatedAdOverlay::Kind::Interstitial,
        std::move(view));
    timer_.After(settings.advertSeconds, [this] { OnAdvertEnded(); });
    if (listener_) {
        if (format == SimulatedAdFormat::Rewarded) listener_->OnRewardedShown();
        else listener_->OnInterstitialShown();
    }
    ReportImpression(format);
}

void SimulatedAdNetwork::ReportShowFailed(SimulatedAdFormat format, int code) {
    if (!listener_) return;
    // Formats other than rewarded, app-open included, are reported through the interstitial
    // callbacks.
    if (format == SimulatedAdFormat::Rewarded) listener_->OnRewardedShowFailed(code);
    else listener_->OnInterstitialShowFailed(code);
}

double SimulatedAdNetwork::SecondsLeft() const {
    if (!showing_ || showing_->finished) return 0.0;
    // An advert of 5 seconds started at 100 has 3 left at 102; at 106 the result is held at zero
    // instead of going negative.
    double left = showing_->startedAt + showing_->length - Now();
    return left > 0.0 ? left : 0.0;
}

void SimulatedAdNetwork::OnAdvertEnded() {
    // The finished flag lets an advert end only once, so its reward is given at most once. The
    // reward comes only from here, and closing an advert does not grant it.
    if (!showing_ || showing_->finished) return;
    showing_->finished = true;
    if (showing_->format == SimulatedAdFormat::Rewarded && listener_) listener_->OnRewardedReward();
    if (Settings().autoClose) CloseAdvert();
}

void SimulatedAdNetwork::CloseAdvert() {
    if (!showing_) return;
    // The record is copied and cleared first, so a repeated close does nothing and the listener
    // may start another advert from its closed callback.
    Showing closed = *showing_;
    showing_.reset();
    if (auto* view = closed.view.Get()) engine::Runtime::Get().Destroy(view);
    // Restored before the listener is told, so an advert started from that callback records the
    // game's own time scale and not the paused one.
    if (pauseGameOnAds_) engine::Time::SetTimeScale(closed.timeScaleBefore);
    if (!listener_) return;
    if (closed.format == SimulatedAdFormat::Rewarded) listener_->OnRewardedClosed();
    else listener_->OnInterstitialClosed();
}

void SimulatedAdNetwork::ReportImpression(SimulatedAdFormat format) {
    Slot& slot = SlotOf(format);
    ImpressionData impression;
    impression.adNetwork = kNetworkName;
    impression.adUnit = UnitName(format);
    impression.adFormat = UnitName(format);
    impression.instanceName = std::string("Simulated ") + UnitName(format);
    // The count is read before it is raised, so the first impression is number 0 and pays 0.75 of
    // the base. It belongs to the slot and carries on over later loads.
    impression.revenue = RevenueOf(format, slot.impressions);
    ++slot.impressions;
    if (listener_) listener_->OnImpression(impression);
}

void SimulatedAdNetwork::LoadBanner(bool mediumRectangle, BannerPosition position, bool) {
    // Stored at once because the view may be created only when the load ends. Both banner sizes
    // share this one value.
    bannerPosition_ = position;
    SimulatedAdFormat format = mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner;
    if (IsReady(format)) {
        DisplayBanner(mediumRectangle);
        return;
    }
    Load(format);
}

void SimulatedAdNetwork::ShowBannerView(bool mediumRectangle) {
    SimulatedAdFormat format = mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner;
    Slot& slot = SlotOf(format);
    slot.visible = true;
    // An existing view is switched on again where it is; the stored position matters only when a
    // new one is created. Either way the call counts as a new impression.
    if (auto* view = slot.view.Get()) {
        view->SetActive(true);
    } else {
        slot.view = SimulatedBannerView::Create(mediumRectangle, bannerPosition_);
    }
    ReportImpression(format);
}

void SimulatedAdNetwork::DisplayBanner(bool mediumRectangle) {
    SimulatedAdFormat format = mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner;
    // The visibility test keeps repeated calls from reporting further impressions for a banner
    // that is already up.
    if (!IsReady(format) || IsBannerVisible(mediumRectangle)) return;
    ShowBannerView(mediumRectangle);
}

void SimulatedAdNetwork::HideBanner(bool mediumRectangle) {
    Slot& slot = SlotOf(mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner);
    // The slot stays ready and keeps its view, so DisplayBanner can bring the banner back without
    // a load.
    slot.visible = false;
    if (auto* view = slot.view.Get()) view->SetActive(false);
}

void SimulatedAdNetwork::DestroyBanner(bool mediumRectangle) {
    Slot& slot = SlotOf(mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner);
    slot.visible = false;
    // Unlike hiding, this gives up the loaded banner, so LoadBanner has to load again before it
    // can be displayed.
    slot.state = SlotState::Empty;
    if (auto* view = slot.view.Get()) engine::Runtime::Get().Destroy(view);
    slot.view.Reset();
}

bool SimulatedAdNetwork::IsBannerVisible(bool mediumRectangle) const {
    auto it = slots_.find(static_cast<int>(mediumRectangle ? SimulatedAdFormat::Mrec : SimulatedAdFormat::Banner));
    return it != slots_.end() && it->second.visible;
}

}  // namespace Tumblekin
