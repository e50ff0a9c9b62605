/*
 * Saves the time scale before setting it to zero, so that OnDisable can put it back.
 */
#include "presentation/InternetCheckDialogue.h"

#include "engine/core/Time.h"

namespace Tumblekin {

void InternetCheckDialogue::OnEnable() {
    orignalTime = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void InternetCheckDialogue::OnDisable() { engine::Time::SetTimeScale(orignalTime); }

}  // namespace Tumblekin
