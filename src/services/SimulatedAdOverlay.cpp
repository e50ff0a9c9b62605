/*
 * Draws a full-screen mock advert and keeps its countdown and close button up to date. Create
 * makes the canvas object, stores the kind and the callbacks, builds the widgets once and
 * refreshes them, and Update then repeats the refresh. The overlay keeps no clock of its own: the
 * remaining time and the finished state are asked from the Source callbacks, and a press of the
 * close button is handed back through the same Source. Build leaves handles to the countdown text
 * and the close button, which Refresh works on.
 */
#include "services/SimulatedAdOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "services/ServiceUi.h"

#include <cmath>

namespace Tumblekin {
namespace {

struct FakeProduct {
    const char* title;
    const char* tagline;
    const char* rating;
    engine::Color card;
    engine::Color icon;
};

// Made-up games that the simulated network advertises, one after the other.
constexpr FakeProduct kProducts[] = {
    {"Galaxy Gems Saga", "Match three gems and blast through the galaxy!", "4.8", {0.42f, 0.23f, 0.85f, 1.0f},
     {0.2f, 0.9f, 1.0f, 1.0f}},
    {"Burger Rush Tycoon", "Build the busiest burger stand in town.", "4.6", {0.95f, 0.45f, 0.15f, 1.0f},
     {1.0f, 0.85f, 0.2f, 1.0f}},
    {"Puzzle Pets", "Cute pets, tricky puzzles. Play free now!", "4.7", {0.1f, 0.6f, 0.55f, 1.0f},
     {1.0f, 0.55f, 0.7f, 1.0f}},
};

// Counts the adverts built so far, across all kinds and for the whole run, because the static
// lives outside any overlay.
int& ProductCounter() {
    static int counter = 0;
    return counter;
}

}  // namespace

engine::GameObject* SimulatedAdOverlay::Create(Kind kind, Source source) {
    const char* name = kind == Kind::Rewarded  ? "SimulatedRewardedAdvert"
                       : kind == Kind::AppOpen ? "SimulatedAppOpenAdvert"
                                               : "SimulatedInterstitial";
    engine::GameObject* object = ServiceUi::CanvasRoot(name, ServiceUi::kAdvertOrder);
    auto* overlay = object->AddComponent<SimulatedAdOverlay>();
    overlay->kind_ = kind;
    overlay->source_ = std::move(source);
    // The kind and source must be set before this, since Build reads both to choose its texts. The
    // refresh after it fills the countdown, which Build leaves empty, and sets the close button's
    // first visibility.
    overlay->Build();
    overlay->Refresh();
    return object;
}

void SimulatedAdOverlay::Update() { Refresh(); }

void SimulatedAdOverlay::OnClose() {
    // The callback may destroy this overlay's object, as the app-open service's Close does, so
    // nothing is done after it.
    if (source_.close) source_.close();
}

void SimulatedAdOverlay::Build() {
    // The remainder walks the table in a circle: with three products, counts 0, 1, 2, 3 pick
    // entries 0, 1, 2 and then 0 again.
    const FakeProduct& product = kProducts[ProductCounter()++ % std::size(kProducts)];
    engine::Transform& root = transform();
    ServiceUi::Cover(root, {0.02f, 0.02f, 0.05f, 0.92f});

    engine::UIImage* card = ServiceUi::Panel("Card", root, {0.0f, -20.0f}, {1000.0f, 760.0f}, product.card);
    engine::Transform& c = card->transform();
    engine::UIImage* tag = ServiceUi::Panel("SponsoredTag", c, {-360.0f, 330.0f}, {220.0f, 56.0f},
                                            {1.0f, 0.85f, 0.15f, 1.0f});
    ServiceUi::Text("Label", tag->transform(), "Sponsored", {0.0f, 0.0f}, {220.0f, 56.0f}, 28,
                    {0.1f, 0.1f, 0.1f, 1.0f}, true);
    if (!source_.personalised)
        ServiceUi::Text("NonPersonalised", c, "Not personalised: shown without your data", {0.0f, 270.0f},
                        {900.0f, 44.0f}, 26, engine::Color::White().WithAlpha(0.85f));
    ServiceUi::Text("Kind", c, kind_ == Kind::Rewarded ? "Watch to earn your reward" : "Advertisement", {130.0f, 330.0f},
                    {560.0f, 56.0f}, 28, engine::Color::White().WithAlpha(0.8f), false,
                    engine::TextAlignment::MiddleRight);

    engine::UIImage* icon = ServiceUi::Panel("ProductIcon", c, {0.0f, 120.0f}, {260.0f, 260.0f}, product.icon);
    icon->cornerRadius = 60.0f;
    ServiceUi::Text("IconStar", icon->transform(), "\u2605", {0.0f, 0.0f}, {260.0f, 260.0f}, 170,
                    engine::Color::White(), true);
    ServiceUi::Text("Title", c, product.title, {0.0f, -60.0f}, {900.0f, 80.0f}, 64, engine::Color::White(), true);
    ServiceUi::Text("Tagline", c, product.tagline, {0.0f, -130.0f}, {900.0f, 60.0f}, 34,
                    engine::Color::White().WithAlpha(0.9f));
    ServiceUi::Text("Rating", c, std::string("\u2605\u2605\u2605\u2605\u2605  ") + product.rating + "   FREE",
                    {0.0f, -190.0f}, {900.0f, 50.0f}, 32, {1.0f, 0.9f, 0.3f, 1.0f});
    // The install button of a real advert would open a store; this one only looks the part.
    ServiceUi::ButtonWithLabel("Install", c, "INSTALL", {0.0f, -290.0f}, {460.0f, 100.0f},
                               {0.15f, 0.75f, 0.3f, 1.0f}, nullptr);

    countdown_ = ServiceUi::Text("Countdown", root, "", {600.0f, 470.0f}, {420.0f, 60.0f}, 34,
                                 engine::Color::White(), true, engine::TextAlignment::MiddleRight);
    engine::Button* close = ServiceUi::ButtonWithLabel("Close", root, "X", {880.0f, 470.0f}, {90.0f, 90.0f},
                                                       {0.15f, 0.15f, 0.18f, 0.95f}, [this] { OnClose(); });
    // This relies on ButtonWithLabel putting a UIImage on the button's own object.
    close->GetComponent<engine::UIImage>()->shape = engine::SpriteShape::Circle;
    // The handle is to the whole object, so that Refresh can switch the button on and off with
    // SetActive.
    closeButton_ = &close->gameObject();
}

void SimulatedAdOverlay::Refresh() {
    if (!source_.secondsLeft || !source_.finished) return;
    bool rewarded = kind_ == Kind::Rewarded;
    bool finished = source_.finished();
    // Rounding up keeps a started second on screen: 4.2 seconds left shows 5, and 0.3 still shows
    // 1. A finished advert is forced to 0.
    int seconds = finished ? 0 : static_cast<int>(std::ceil(source_.secondsLeft()));
    // This comes before the early return below, so the button follows the finished state even when
    // the number has not changed.
    if (auto* close = closeButton_.Get()) close->SetActive(rewarded || finished);
    // The text is rewritten only when the whole second changes. The field starts at -1, which the
    // second test never accepts as already shown, so the first refresh always gets past this line.
    if (seconds == shownSeconds_ && shownSeconds_ >= 0) return;
    shownSeconds_ = seconds;
    auto* text = countdown_.Get();
    if (!text) return;
    if (rewarded) text->SetText(finished ? "Reward granted \u2713" : "Reward in " + std::to_string(seconds) + " s");
    else text->SetText(finished ? "" : "Ad ends in " + std::to_string(seconds));
}

}  // namespace Tumblekin
