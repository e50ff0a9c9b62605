/*
 * Listens to one remote entry from Start until OnDestroy and, whenever its values are fetched,
 * writes the inverted switch to the preferences.
 */
#include "services/RemoteHandler.h"

#include "engine/storage/Prefs.h"
#include "services/FirebaseRemoteData.h"
#include "services/VelmoAnalysisManager.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

// Looked up anew on each call rather than kept, so OnDestroy copes with a manager that is already
// gone or a list too short for the entry.
FirebaseRemoteData* AppOpenEntry() {
    VelmoAnalysisManager* analytics = VelmoAnalysisManager::Instance.Get();
    if (!analytics || analytics->remote_Data.size() <= VelmoAnalysisManager::kAppOpenAllowed) return nullptr;
    return &analytics->remote_Data[VelmoAnalysisManager::kAppOpenAllowed];
}

}  // namespace

void RemoteHandler::Start() {
    if (FirebaseRemoteData* entry = AppOpenEntry())
        subscription_ = entry->onFetched.Add([this](const FirebaseRemoteData& e) { DataLoadedAppopen(e); });
}

void RemoteHandler::OnDestroy() {
    if (FirebaseRemoteData* entry = AppOpenEntry(); entry && subscription_) entry->onFetched.Remove(subscription_);
}

void RemoteHandler::DataLoadedAppopen(const FirebaseRemoteData& entry) {
    // A true switch stores 0 and a false one stores 1.
    engine::Prefs::SetInt(StoreKeys::OpenAdOnStart, entry.DefaultValue_Boolean ? 0 : 1);
}

}  // namespace Tumblekin
