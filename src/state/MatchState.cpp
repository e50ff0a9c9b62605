/*
 * Holds the published match as a bare pointer, with an empty match standing in for null.
 */
#include "state/MatchState.h"

namespace Tumblekin {
namespace {

class NoMatch final : public MatchState {};

// Not owned: it must be replaced before its object is destroyed.
const MatchState* published = nullptr;

}  // namespace

const MatchState& MatchState::Current() {
    static const NoMatch none;
    return published ? *published : none;
}

void MatchState::Publish(const MatchState* state) { published = state; }

const std::vector<engine::Handle<Player>>& MatchState::Opponents() const {
    static const std::vector<engine::Handle<Player>> none;
    return none;
}

}  // namespace Tumblekin
