#include "presentation/InternetCheckDialogue.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<InternetCheckDialogue> kInternetCheckDialogue(
    "InternetCheckDialogue", [](auto& f) { f.Field("orignalTime", &InternetCheckDialogue::orignalTime); });

}  // namespace

void InternetCheckDialogue::OnEnable() {
    orignalTime = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void InternetCheckDialogue::OnDisable() { engine::Time::SetTimeScale(orignalTime); }

}  // namespace Tumblekin
