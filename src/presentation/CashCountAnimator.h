#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class UIText;
}

namespace Tumblekin {

// The coin label of the menus: instead of jumping, it counts up from startCash to
// the new amount. It counts on real time so the menus' coin display also moves
// while a match is paused.
class CashCountAnimator : public engine::Component {
public:
    // Length of one count. Units: real seconds (whole).
    int duration = 1;   // seconds of one count
    // The count's first number. Units: coins.
    int startCash = 0;  // every count starts here; never changed by the counter
    // The count's last number: the coins to show. Units: coins.
    int endCash = 0;
    // The label that shows the number.
    engine::Handle<engine::UIText> text;

    // Counts to `endCash` now, or after `delay` seconds of game time. A count already
    // running is not stopped; it reads the newest endCash and ends on it too.
    void UpdateText(int newEndCash);
    void UpdateText(int newEndCash, float delay);

    const char* TypeName() const override { return "CashCountAnimator"; }

    // The number shown `elapsed` seconds into a count.
    int ValueAt(float elapsed) const;

private:
    engine::Routine Count(float delay);
    void Show(int value);
};

}  // namespace Tumblekin
