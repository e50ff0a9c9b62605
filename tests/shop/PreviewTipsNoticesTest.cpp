/*
 * Covers the pieces around the shop cards: tips that take turns from one start to the next,
 * notices that fade and go away, a carousel of faces, and the fighter shown in the preview. Time
 * moves only when a test calls Frames or Seconds, and a time scale of 0 separates what follows
 * real time from what follows game time. Tips, notices and the carousel run on objects built in
 * code. The preview tests use ShopScene instead, where Open must come before the preview or the
 * menu is examined.
 */
#include <set>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "fighters/Player.h"
#include "shop/CustomExpressionBuyMenu.h"
#include "shop/NoticeSpawner.h"
#include "shop/ShopRulesFixture.h"
#include "shop/ShopSceneFixture.h"
#include "shop/TipManager.h"
#include "shop/novideoAvaiable.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using engine::Prefs;

// ------------------------------------------------------------------ tips

class Tips : public ShopRules {
protected:
    // One start of the scene that holds the tips; the index of the tip shown, -1 for none.
    int StartScene(int tipCount) {
        // The runtime is emptied but Prefs is not, and that is how the tip index travels from one
        // call to the next.
        engine::Runtime::Reset();
        engine::GameObject* holder = engine::CreateGameObject("LoadingTips");
        // Kept apart from manager->tips, so the check below does not rely on the manager's own
        // list.
        std::vector<engine::GameObject*> shown;
        auto* manager = holder->AddComponent<TipManager>();
        for (int i = 0; i < tipCount; ++i) {
            engine::GameObject* tip = Child(*holder, "Tip" + std::to_string(i));
            manager->tips.push_back(tip);
            shown.push_back(tip);
        }
        Frames(1);
        int index = -1;
        for (int i = 0; i < tipCount; ++i)
            if (shown[static_cast<size_t>(i)]->activeSelf()) {
                // Fires on a second active tip, because index has already left -1 by then.
                EXPECT_EQ(index, -1) << "two tips shown at once";
                index = i;
            }
        return index;
    }
};

TEST_F(Tips, EachStartShowsTheNextTipAndWrapsAround) {
    EXPECT_EQ(StartScene(3), 0);
    EXPECT_EQ(StartScene(3), 1);
    EXPECT_EQ(StartScene(3), 2);
    EXPECT_EQ(StartScene(3), 0);
    // The store holds the tip for the next start, not the one just shown: after 0, 1, 2, 0 it is
    // 1.
    EXPECT_EQ(Prefs::GetInt(StoreKeys::CurrentTipIndex, -1), 1);
}

TEST_F(Tips, AnIndexBeyondTheListShowsNoTipAndComesBackIntoRange) {
    Prefs::SetInt(StoreKeys::CurrentTipIndex, 7);
    EXPECT_EQ(StartScene(3), -1);
    // The index still steps on and wraps although nothing was shown: (7 + 1) % 3 = 2.
    EXPECT_EQ(Prefs::GetInt(StoreKeys::CurrentTipIndex, -1), 2);
}

TEST_F(Tips, AnEmptyListLeavesTheStoredIndexAlone) {
    Prefs::SetInt(StoreKeys::CurrentTipIndex, 2);
    // There is no wrapping over a length of 0, so the stored index must stay as it is.
    StartScene(0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::CurrentTipIndex, -1), 2);
}

// ------------------------------------------------------------------ notices

TEST_F(ShopRules, ANoticeFadesOnRealTimeButLeavesOnlyOnceGameTimeRuns) {
    engine::Time::SetTimeScale(0.0f);
    engine::GameObject* notice = NoticeSpawner::Spawn(NoticeSpawner::kNotEnoughCoins);
    ASSERT_NE(notice, nullptr);
    auto* behaviour = notice->GetComponent<novideoAvaiable>();
    ASSERT_NE(behaviour, nullptr);
    // The handle turns false once the notice is destroyed, which a plain pointer could not tell.
    engine::Handle<engine::GameObject> handle(notice);
    const engine::Handle<engine::UIText> description = behaviour->Description;
    const engine::Handle<engine::UIImage> panel = behaviour->Panel;
    // At 0.75 s the alpha must be well under way, and by 1.75 s it must have reached 0. The wide
    // bounds leave the exact curve open.
    Seconds(0.75);
    EXPECT_GT(description->color.a, 0.2f);
    EXPECT_LT(description->color.a, 0.8f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(description->color.a, 0.0f) << "the fade runs while the game is paused";
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    Seconds(3.0);
    EXPECT_TRUE(handle) << "removal waits for game time";

    engine::Time::SetTimeScale(1.0f);
    // 4.75 s of real time have passed but no game time. Counted from here, the notice is still
    // there after 1.6 s and gone after 1.8 s.
    Seconds(1.6);
    EXPECT_TRUE(handle);
    Seconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(ShopRules, AMissingNoticeTemplateIsReportedAndNothingIsShown) {
    engine::LogCapture log;
    // An unknown name yields null, so callers have to check the result before using it.
    EXPECT_EQ(NoticeSpawner::Spawn("NoSuchNotice"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchNotice"));
}

// ------------------------------------------------------------------ expression carousel

TEST_F(ShopRules, TheCarouselKeepsChangingFacesWhilePausedAndKeepsASingleFaceShown) {
    engine::GameObject* bubble = Child(*root, "Mood");
    // Kept inactive while it is wired up, so that the faces and the delay are in place before the
    // carousel starts running.
    bubble->SetActive(false);
    auto* carousel = bubble->AddComponent<CustomExpressionBuyMenu>();
    engine::GameObject* only = Child(*bubble, "Neutral");
    only->SetActive(false);
    carousel->expressions.push_back(only);
    carousel->delay = 1.0f;
    engine::Time::SetTimeScale(0.0f);
    bubble->SetActive(true);
    Frames(1);
    // The looks fall at about 0, 0.5, 1 and 1.5 s, on both sides of the change due after 1 s. With
    // a single face, old and new are the same object, so hiding the old one after showing the new
    // one would leave the bubble empty.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(only->activeSelf());
        Seconds(0.5);
    }
    EXPECT_EQ(carousel->activeExpression(), only);
}

TEST_F(ShopRules, TheCarouselDrawsAmongAllFacesAndShowsOneAtATime) {
    engine::GameObject* bubble = Child(*root, "Mood");
    bubble->SetActive(false);
    auto* carousel = bubble->AddComponent<CustomExpressionBuyMenu>();
    std::vector<engine::GameObject*> faces;
    for (const char* name : {"Neutral", "Win", "Lose"}) {
        faces.push_back(Child(*bubble, name));
        faces.back()->SetActive(false);
        carousel->expressions.push_back(faces.back());
    }
    carousel->delay = 0.5f;
    bubble->SetActive(true);
    std::set<engine::GameObject*> seen;
    // Each step lasts as long as the delay. With even, independent draws, the chance that one of
    // three faces is missing after 30 is about 3 * (2/3)^30, less than 1 in 50,000.
    for (int i = 0; i < 30; ++i) {
        Seconds(0.5);
        int shown = 0;
        for (engine::GameObject* face : faces) shown += face->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        seen.insert(carousel->activeExpression());
    }
    EXPECT_EQ(seen.size(), faces.size());
}

// ------------------------------------------------------------------ preview

class Preview : public ShopScene {
protected:
    template <class Card> static int MarkedCount(const std::vector<engine::Handle<Card>>& cards) {
        int count = 0;
        for (const auto& card : cards) count += card->selected->activeSelf() ? 1 : 0;
        return count;
    }
    // Inactive fighters count as well, so one that was merely hidden would be noticed.
    static int Fighters() { return static_cast<int>(engine::Runtime::Get().FindObjectsOfType<Player>(true).size()); }
};

TEST_F(Preview, ShowingTwiceLeavesOneFighterOnAPinnedHead) {
    Open();
    PlayerPreview* preview = PlayerPreview::Current();
    ASSERT_NE(preview, nullptr);
    preview->ShowPlayer();
    preview->ShowPlayer();
    // Fighters replaced by the repeated calls get a frame to disappear before the count.
    Frames(1);
    EXPECT_EQ(Fighters(), 1);
    engine::GameObject* fighter = preview->shownFighter();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->tag, "blue");
    // A static body is not moved by gravity or by joints, which keeps the figure in its place.
    EXPECT_EQ(fighter->GetComponent<Player>()->Head->bodyType, engine::BodyType::Static);
}

TEST_F(Preview, TheChosenCharacterIsTheOneShown) {
    // Must be set before Open, which brings up the preview with the character chosen at that
    // moment.
    CustomConstants::PlayerSelected = 2;
    Open();
    ASSERT_NE(PlayerPreview::Current()->shownFighter(), nullptr);
    EXPECT_EQ(PlayerPreview::Current()->shownFighter()->name, "Robot");
}

TEST_F(Preview, ClosingTheShopTakesTheFighterAway) {
    Open();
    menu->OnCloseBuyMenu();
    Frames(1);
    EXPECT_EQ(Fighters(), 0);
    EXPECT_FALSE(PlayerPreview::Current()->gameObject().activeSelf());
    PlayerPreview::Current()->HidePlayer();  // nothing left to remove
    Frames(1);
    EXPECT_FALSE(PlayerPreview::Current()->gameObject().activeSelf());
}

// The whole template: every card gets exactly one click action, every key is its own.
TEST_F(Preview, TheBuyMenuTemplateRebuildsCleanly) {
    Open();
    // Open has already set the cards up, so an action left over from that would raise the count to
    // 2.
    menu->UpdateCustomizationCards();
    std::set<std::string> keys;
    int cards = 0;
    for (CustomizationCard* card : engine::Runtime::Get().FindObjectsOfType<CustomizationCard>(true)) {
        ++cards;
        EXPECT_EQ(card->button()->listenerCount(), 1) << card->gameObject().Path();
        // insert reports false for a key already in the set. Two cards with one key would share a
        // price, and buying one would unlock both.
        EXPECT_TRUE(keys.insert(card->StoreKey()).second) << card->StoreKey();
    }
    // Compares the cards found in the scene with the menu's four lists, so a card that was left
    // out of its list shows up as a difference.
    EXPECT_EQ(cards, static_cast<int>(menu->weapons.size() + menu->skins.size() + menu->colors.size() +
                                      menu->customPlayer.size()));
    EXPECT_EQ(menu->colors[0], menu->randomColor);
    EXPECT_EQ(MarkedCount(menu->weapons), 1);
    EXPECT_EQ(MarkedCount(menu->colors), 1);
}

}  // namespace
}  // namespace Tumblekin
