/*
 * Plays scripted presses, drags and releases into EventSystem. Each pointer's last point is
 * remembered by id, so Press must come before Drag or Release, which otherwise start from the zero
 * point.
 */
#include "engine/ui/UIPointerSimulator.h"

#include <map>

#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
std::map<int, Vec2>& Positions() {
    static std::map<int, Vec2> positions;
    return positions;
}
}  // namespace

void UIPointerSimulator::Press(Vec2 screenPoint, int pointerId) {
    Positions()[pointerId] = screenPoint;
    EventSystem::PointerDown(pointerId, screenPoint);
}

void UIPointerSimulator::Drag(Vec2 toScreenPoint, int pointerId, int steps) {
    const Vec2 from = Positions()[pointerId];
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // Moves in equal steps measured from the start: 0 to 100 in 4 steps visits 25, 50, 75 and
        // 100.
        const Vec2 point = from + (toScreenPoint - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Positions()[pointerId] = point;
        EventSystem::PointerMove(pointerId, point);
    }
}

void UIPointerSimulator::Release(int pointerId) {
    EventSystem::PointerUp(pointerId, Positions()[pointerId]);
    // Forgetting the point makes Position report zero again.
    Positions().erase(pointerId);
}

void UIPointerSimulator::Tap(Vec2 screenPoint, int pointerId) {
    Press(screenPoint, pointerId);
    Release(pointerId);
}

Vec2 UIPointerSimulator::Position(int pointerId) {
    auto it = Positions().find(pointerId);
    return it != Positions().end() ? it->second : Vec2{};
}

}  // namespace engine
