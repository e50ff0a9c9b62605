/*
 * Builds a canvas holding one panel with a line of text and schedules its removal at once, so
 * callers need not close it and must not keep the returned pointer beyond kLifeSeconds.
 */
#include "services/VideoNotAvailableNotice.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UIImage.h"
#include "services/ServiceUi.h"

namespace Tumblekin {

engine::GameObject* VideoNotAvailableNotice::Create() {
    engine::GameObject* notice = ServiceUi::CanvasRoot("VideoNotAvailable", ServiceUi::kDialogOrder);
    engine::Transform& panel =
        ServiceUi::Panel("Panel", notice->transform(), {0.0f, -300.0f}, {900.0f, 120.0f}, {0.1f, 0.1f, 0.14f, 0.92f})
            ->transform();
    ServiceUi::Text("Description", panel, "No video available right now. Please try again later.", {0.0f, 0.0f},
                    {860.0f, 100.0f}, 34, engine::Color::White());
    engine::Destroy(notice, kLifeSeconds);
    return notice;
}

}  // namespace Tumblekin
