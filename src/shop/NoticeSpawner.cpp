/*
 * Turns a notice name into a live object: the name picks a template, and a template that fails to
 * load is logged and gives null.
 */
#include "shop/NoticeSpawner.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace Tumblekin {

engine::GameObject* NoticeSpawner::Spawn(std::string_view noticeName) {
    // "NotEnoughCoins" becomes "templates/shop/NotEnoughCoins".
    const std::string assetName = "templates/shop/" + std::string(noticeName);
    std::string error;
    const auto notice = engine::Assets::LoadTemplate(assetName, error);
    if (!notice) {
        engine::Log::Error("notice \"" + std::string(noticeName) + "\" cannot be shown: " + error);
        return nullptr;
    }
    return engine::Instantiate(*notice);
}

}  // namespace Tumblekin
