/*
 * Registers the test component types, with their enum and struct, while static objects are
 * initialised, so content can name them before the first test runs.
 */
#include "ContentTestComponents.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine::test {

namespace {
// The value is unused; initialising it runs the registrations, ahead of the components below that
// use these types.
const bool kEnums = [] {
    RegisterEnum<Speed>("Speed", {{"Slow", 0}, {"Fast", 1}, {"Blazing", 7}});
    RegisterStruct<ClickTarget>("ClickTarget", [](auto& f) {
        f.Field("target", &ClickTarget::target).Field("method", &ClickTarget::method);
    });
    return true;
}();

const ComponentRegistration<Spinner> kSpinner("Spinner", [](auto& f) {
    f.Field("speed", &Spinner::speed)
        .Field("count", &Spinner::count)
        .Field("clockwise", &Spinner::clockwise)
        .Field("label", &Spinner::label)
        .Field("offset", &Spinner::offset)
        .Field("tint", &Spinner::tint)
        .Field("pace", &Spinner::pace)
        .Field("steps", &Spinner::steps);
});
const ComponentRegistration<Shape> kShape("Shape", [](auto& f) {
    f.Field("type", &Shape::type).Field("enabled", &Shape::enabled);
});
const ComponentRegistration<Button> kButton("Button", [](auto& f) { f.Field("onClick", &Button::onClick); });
// The fields that Awake fills in are not registered, so content cannot set them.
const ComponentRegistration<Linker> kLinker("Linker", [](auto& f) {
    f.Field("other", &Linker::other).Field("spinner", &Linker::spinner).Field("spawn", &Linker::spawn);
});
}  // namespace

}  // namespace engine::test
