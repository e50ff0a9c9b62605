#include "engine/render/OverlayDrawSource.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<OverlayDrawSource*>& Sources() {
    // Never destroyed: canvases still unregister while the runtime tears down at exit.
    static auto* sources = new std::vector<OverlayDrawSource*>();
    return *sources;
}
}  // namespace

OverlayDrawSource::OverlayDrawSource() { Sources().push_back(this); }

OverlayDrawSource::~OverlayDrawSource() {
    auto& sources = Sources();
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
}

const std::vector<OverlayDrawSource*>& OverlayDrawSource::All() { return Sources(); }

}  // namespace engine
