/*
 * Drops copies of a block template at random spots of a box while a match runs. Start checks the
 * settings and sets up the repeating timer, which calls SpawnBlock for one block at a time.
 */
#include "match/Createrrain.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "match/MatchStarted.h"

namespace Tumblekin {

void Createrrain::Start() {
    if (!bloc) {
        engine::Log::Error("Createrrain on \"" + gameObject().Path() + "\": no bloc template; the map spawns nothing");
        return;
    }
    // A repeat interval of zero or less would give the timer no usable period.
    if (fireTime <= 0.0f) {
        engine::Log::Error("Createrrain on \"" + gameObject().Path() +
                           "\": fireTime must be above 0 seconds; the map spawns nothing");
        return;
    }
    InvokeRepeating([this] { SpawnBlock(); }, TimeDepartBloc, fireTime);
}

engine::GameObject* Createrrain::SpawnBlock() {
    // The timer also runs before the match does; such a tick is dropped, not made up for later.
    if (!bloc || !MatchHasStarted()) return nullptr;
    ypos = engine::Random::Range(hauteurObjectmin, hauteurObjectmax);
    xpos = engine::Random::Range(MinPosition, MaxPosition);
    blocPoolPosition = {xpos, ypos};
    engine::GameObject* block =
        engine::Instantiate(*bloc, blocPoolPosition, transform().rotation(), transform().parent());
    if (!block) return nullptr;
    block->transform().SetPosition(engine::Vec3{xpos, ypos, 0.0f});
    block->SetActive(true);
    return block;
}

}  // namespace Tumblekin
