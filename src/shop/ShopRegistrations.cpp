/*
 * Fills a component registry with the shop's types so that content files can name them.
 * RegisterShopComponents is the entry point and calls the helpers in turn. A component helper ties
 * a type name to a C++ class and lists the fields that content may set, as pairs of a text name
 * and a member pointer. Where buttons call the type, the helper also registers its methods with
 * UIActions, which is reached by static calls and not through the registry argument. The card
 * kinds share DescribeCardFields and add only what is their own.
 */
#include "shop/ShopRegistrations.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomColorCustomization.h"
#include "shop/CustomExpressionBuyMenu.h"
#include "shop/CustomPlayerCustomization.h"
#include "shop/CustomSkinCustomization.h"
#include "shop/CustomWeaponCustomization.h"
#include "shop/CustomizationCard.h"
#include "shop/NoticeSpawner.h"
#include "shop/PlayerPreview.h"
#include "shop/TipManager.h"
#include "shop/novideoAvaiable.h"
#include "shop/skin.h"
#include "shop/skinPres.h"

namespace Tumblekin {
namespace {

// Fields and actions are separate lists. A new member needs a Field entry before content can set
// it, and a new button method needs a Register entry before a button can name it.
void RegisterCustomBuyMenu(engine::ComponentRegistry& registry) {
    using M = CustomBuyMenu;
    const engine::ComponentRegistration<M> k_CustomBuyMenu("CustomBuyMenu", registry, [](auto& f) {
        // The text is the name used in content and the pointer is the member it fills. Renaming
        // the C++ member alone leaves the content valid, while changing the text breaks the files
        // that use it.
        f.Field("weaponMenu", &M::weaponMenu)
            .Field("weaponHeading", &M::weaponHeading)
            .Field("weaponHeadingText", &M::weaponHeadingText)
            .Field("randomWeapon", &M::randomWeapon)
            .Field("weapons", &M::weapons)
            .Field("skinsMenu", &M::skinsMenu)
            .Field("skinHeading", &M::skinHeading)
            .Field("skinHeadingText", &M::skinHeadingText)
            .Field("noneSkin", &M::noneSkin)
            .Field("skins", &M::skins)
            .Field("PlayerSelection", &M::PlayerSelection)
            .Field("PlayerHeading", &M::PlayerHeading)
            .Field("PlayerHeadingText", &M::PlayerHeadingText)
            .Field("customPlayer", &M::customPlayer)
            .Field("randomColor", &M::randomColor)
            .Field("colors", &M::colors)
            .Field("headingTextColor", &M::headingTextColor)
            .Field("headingSelectedSprite", &M::headingSelectedSprite)
            .Field("headingNormalSprite", &M::headingNormalSprite)
            .Field("cashRewardBtn", &M::cashRewardBtn)
            .Field("RandomDice", &M::RandomDice)
            .Field("testingMenu", &M::testingMenu)
            .Field("testingStep1", &M::testingStep1)
            .Field("testingStep2", &M::testingStep2)
            .Field("testingTarget", &M::testingTarget);
    });
    using engine::UIActions;
    // The text is what a button in the content names, so it has to stay the same even if the
    // method behind it is renamed.
    UIActions::Register<M>("OpenWeaponsMenu", &M::OpenWeaponsMenu);
    UIActions::Register<M>("OpenSkinsMenu", &M::OpenSkinsMenu);
    UIActions::Register<M>("OpenColorsMenu", &M::OpenColorsMenu);
    UIActions::Register<M>("OnCloseBuyMenu", &M::OnCloseBuyMenu);
    UIActions::Register<M>("UnlockRandomWeaponCash", &M::UnlockRandomWeaponCash);
    UIActions::Register<M>("UnlockRandomWeaponAds", &M::UnlockRandomWeaponAds);
    UIActions::Register<M>("UnlockRandomWeapon", &M::UnlockRandomWeapon);
    UIActions::Register<M>("UnlockRandomSkin", &M::UnlockRandomSkin);
    UIActions::Register<M>("UnlockRandomColor", &M::UnlockRandomColor);
    UIActions::Register<M>("OnClickWatchAdCashReward", &M::OnClickWatchAdCashReward);
    UIActions::Register<M>("GetCash", &M::GetCash);
    UIActions::Register<M>("EnableCashRewardBtn", &M::EnableCashRewardBtn);
    UIActions::Register<M>("EnableButtons", &M::EnableButtons);
    UIActions::Register<M>("OnClickTesting1", &M::OnClickTesting1);
    UIActions::Register<M>("OnClickTesting2", &M::OnClickTesting2);
    UIActions::Register<M>("OnClickTestingAddCoins", &M::OnClickTestingAddCoins);
    UIActions::Register<M>("OnClickCloseTesting", &M::OnClickCloseTesting);
}

// Colour cards add the swatch fields to the shared ones and have two select actions, one for a
// numbered colour and one for the random card.
void RegisterCustomColorCustomization(engine::ComponentRegistry& registry) {
    using Card = CustomColorCustomization;
    const engine::ComponentRegistration<Card> k_CustomColorCustomization(
        "CustomColorCustomization", registry, [](auto& f) {
            // The shared fields are members of the base class CustomizationCard, named through
            // Card, so a field added to DescribeCardFields reaches the four card kinds at once.
            DescribeCardFields<Card>(f);
            f.Field("color", &Card::color).Field("ColorTarget", &Card::ColorTarget);
        });
    engine::UIActions::Register<Card>("UpdateColor", &Card::UpdateColor);
    engine::UIActions::Register<Card>("UpdateRandomColor", &Card::UpdateRandomColor);
}

// Data only: the type gets two fields and no button action here.
void RegisterCustomExpressionBuyMenu(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomExpressionBuyMenu> k_CustomExpressionBuyMenu(
        "CustomExpressionBuyMenu", registry, [](auto& f) {
            f.Field("expressions", &CustomExpressionBuyMenu::expressions)
                .Field("delay", &CustomExpressionBuyMenu::delay);
        });
}

// CustomizationCard has pure virtual methods and cannot be created, so only the enums of its
// fields are registered here, not a component. The concrete kinds register themselves in their own
// helpers.
void RegisterCustomizationCard(engine::ComponentRegistry& registry) {
    // The card fields name these enums by value name in the content files.
    registry.RegisterEnum<Currency>("Currency", {{"Free", 0}, {"Coins", 1}, {"Ads", 2}});
    // The numbers must equal the enumerators in the C++ enum, because this table repeats them by
    // hand. Skins is 0 here, yet a card's cardType starts as Weapons, so the member's default is
    // not the zero value.
    registry.RegisterEnum<CustomizationIdentifier>("CustomizationIdentifier",
                                                   {{"Skins", 0}, {"Weapons", 1}, {"Color", 2}, {"Player", 3}});
}

// A character card adds its icon to the shared fields and has one select action, with no random or
// empty variant.
void RegisterCustomPlayerCustomization(engine::ComponentRegistry& registry) {
    using Card = CustomPlayerCustomization;
    const engine::ComponentRegistration<Card> k_CustomPlayerCustomization("CustomPlayerCustomization", registry,
                                                                          [](auto& f) {
                                                                              DescribeCardFields<Card>(f);
                                                                              f.Field("playerIcon", &Card::playerIcon);
                                                                          });
    engine::UIActions::Register<Card>("UpdatePlayer", &Card::UpdatePlayer);
}

// A skin card has no fields of its own. Its second action, RemoveSkin, stands where the weapon and
// colour cards have a random one.
void RegisterCustomSkinCustomization(engine::ComponentRegistry& registry) {
    using Card = CustomSkinCustomization;
    const engine::ComponentRegistration<Card> k_CustomSkinCustomization("CustomSkinCustomization", registry,
                                                                        [](auto& f) { DescribeCardFields<Card>(f); });
    engine::UIActions::Register<Card>("UpdateSkin", &Card::UpdateSkin);
    engine::UIActions::Register<Card>("RemoveSkin", &Card::RemoveSkin);
}

// A weapon card adds its picture, and like the colour card it has a numbered and a random action.
void RegisterCustomWeaponCustomization(engine::ComponentRegistry& registry) {
    using Card = CustomWeaponCustomization;
    const engine::ComponentRegistration<Card> k_CustomWeaponCustomization(
        "CustomWeaponCustomization", registry, [](auto& f) {
            DescribeCardFields<Card>(f);
            f.Field("weaponImage", &Card::weaponImage);
        });
    engine::UIActions::Register<Card>("UpdateWeapon", &Card::UpdateWeapon);
    engine::UIActions::Register<Card>("UpdateRandomWeapon", &Card::UpdateRandomWeapon);
}

// These are the two graphics that the notice fades when it is enabled. A handle left empty is
// skipped by the fade, so a notice may have just one of them.
void RegisterNovideoAvaiable(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<novideoAvaiable> k_novideoAvaiable("novideoAvaiable", registry, [](auto& f) {
        f.Field("Panel", &novideoAvaiable::Panel).Field("Description", &novideoAvaiable::Description);
    });
}

// Only the standing spot comes from content. The preview finds its layout rectangle itself and
// creates the fighter copy at run time, so those two handles are not listed.
void RegisterPlayerPreview(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<PlayerPreview> k_PlayerPreview("PlayerPreview", registry, [](auto& f) {
        f.Field("playerDisplayParent", &PlayerPreview::playerDisplayParent);
    });
}

// The empty description means that there is nothing to set; the entry exists so that content can
// attach the marker by its name.
void RegisterSkin(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<skin> k_skin("skin", registry, [](auto&) {});
}

// Like skin, a marker with a name and no fields.
void RegisterSkinPres(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<skinPres> k_skinPres("skinPres", registry, [](auto&) {});
}

// The order of this list is the order in which the tips rotate. The current index is not a content
// field, as it is read from the stored preferences at start.
void RegisterTipManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TipManager> k_TipManager("TipManager", registry,
                                                                 [](auto& f) { f.Field("tips", &TipManager::tips); });
}

}  // namespace

// The helpers have internal linkage, so this list is their only way to run: a new helper does
// nothing until it is called here. The colour cards come before the enums that their fields use.
void RegisterShopComponents(engine::ComponentRegistry& registry) {
    RegisterCustomBuyMenu(registry);
    RegisterCustomColorCustomization(registry);
    RegisterCustomExpressionBuyMenu(registry);
    RegisterCustomizationCard(registry);
    RegisterCustomPlayerCustomization(registry);
    RegisterCustomSkinCustomization(registry);
    RegisterCustomWeaponCustomization(registry);
    RegisterNovideoAvaiable(registry);
    RegisterPlayerPreview(registry);
    RegisterSkin(registry);
    RegisterSkinPres(registry);
    RegisterTipManager(registry);
}

}  // namespace Tumblekin
