#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

struct FirebaseRemoteData;

// Turns the remote app-open switch into the stored "OpenAdOnStart" flag when the remote
// settings arrive.
class RemoteHandler : public engine::Component {
public:
    const char* TypeName() const override { return "RemoteHandler"; }
    void Start() override;
    void OnDestroy() override;

    void DataLoadedAppopen(const FirebaseRemoteData& entry);

private:
    int subscription_ = 0;
};

}  // namespace Tumblekin
