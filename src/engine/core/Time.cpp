/*
 * Serves the runtime's clock as static getters, each call reading it afresh. During a fixed step,
 * time() and deltaTime() switch to the fixed values, so the same caller works in both loops.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
const Runtime::Clock& C() { return Runtime::Get().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::deltaTime() { return C().inFixedStep ? kFixedDeltaTime : static_cast<float>(C().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0; there is no upper limit.
void Time::SetTimeScale(float scale) { Runtime::Get().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::frameCount() { return C().frameCount; }
long Time::fixedStepCount() { return C().fixedSteps; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }
// Same clock value as unscaledTime(), without the narrowing to float.
double Time::realtimeSinceStartup() { return C().unscaledTime; }

}  // namespace engine
