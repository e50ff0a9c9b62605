/*
 * Tells the component registry which fighter components exist, under which names, and which of
 * their fields content may set. Each component has a small function here that creates a
 * ComponentRegistration from the type's name, the registry and, where there are fields, a lambda
 * that lists them. RegisterFighterComponents calls these functions one after another and is the
 * single way in from outside, as the rest sits in an unnamed namespace. The quoted names are the
 * link to the content files: a member can be renamed in C++ freely, but changing its string cuts
 * off content that uses the old one.
 */
#include "fighters/FighterRegistrations.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "fighters/Ai_HP.h"
#include "fighters/Articulation.h"
#include "fighters/BouclierAbility.h"
#include "fighters/ColideResetJump.h"
#include "fighters/ContactObject.h"
#include "fighters/CopieSprite.h"
#include "fighters/CustomEnabler.h"
#include "fighters/CustomExpressionEnemy.h"
#include "fighters/CustomExpressionPlayer.h"
#include "fighters/CustomPlayerDeathEffect.h"
#include "fighters/CustomRagdollState.h"
#include "fighters/DestroyInTime.h"
#include "fighters/DistanceCorrection.h"
#include "fighters/DualJoystickTouchContoller.h"
#include "fighters/EnemyIndicator.h"
#include "fighters/Equilibre.h"
#include "fighters/FighterHaptics.h"
#include "fighters/FighterHinge.h"
#include "fighters/FighterRegistration.h"
#include "fighters/FlipSprite.h"
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"
#include "fighters/Player2.h"
#include "fighters/PlayerDirection.h"
#include "fighters/PropulseurPosition.h"
#include "fighters/RightJoystick.h"
#include "fighters/RightJoystickTouchContoller.h"
#include "fighters/SkinOrientation.h"
#include "fighters/barre.h"
#include "fighters/cameraDualJoystick.h"
#include "fighters/camerafollow.h"
#include "fighters/skinFlipper.h"
#include "fighters/suiveur.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {
namespace {

// Creating the local object is what registers the type; nothing reads it afterwards. The lambda
// takes auto& so that the registration chooses the type of the field list. The string JoueurVIe
// repeats the member's unusual capitals and has to be written that way in content too.
void RegisterAi_HP(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Ai_HP> k_Ai_HP("Ai_HP", registry, [](auto& f) {
        f.Field("MouvementAi", &Ai_HP::MouvementAi)
            .Field("rb", &Ai_HP::rb)
            .Field("angleRot", &Ai_HP::angleRot)
            .Field("time", &Ai_HP::time)
            .Field("yeuxNormal", &Ai_HP::yeuxNormal)
            .Field("yeuxMort", &Ai_HP::yeuxMort)
            .Field("JoueurVIe", &Ai_HP::JoueurVIe);
    });
}

// Registered by name alone: with no field list, content can ask for the component but has no
// fields to set on it.
void RegisterArticulation(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Articulation> k_Articulation("Articulation", registry);
}

// The type name is lower case, and the registered name follows it exactly. Hp is the value
// EnemyIndicator::Update reads through the fighter's healthBar, so a bar loaded with 0 keeps that
// fighter's arrow hidden for as long as it stays there. TimeDisappeair is spelled the same in the
// class and in the string.
void RegisterBarre(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<barre> k_barre("barre", registry, [](auto& f) {
        f.Field("Hp", &barre::Hp)
            .Field("RedBar", &barre::RedBar)
            .Field("HpMemo", &barre::HpMemo)
            .Field("Invincible", &barre::Invincible)
            .Field("HeightBarre", &barre::HeightBarre)
            .Field("SurvivalModeOff", &barre::SurvivalModeOff)
            .Field("playerOne", &barre::playerOne)
            .Field("TimeDisappeair", &barre::TimeDisappeair)
            .Field("player", &barre::player);
    });
}

// Content can set size itself as well as sizeBase, sizeMax and OriginalSize, so the four are
// separate values to keep in step when editing a template.
void RegisterBouclierAbility(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<BouclierAbility> k_BouclierAbility("BouclierAbility", registry, [](auto& f) {
        f.Field("sizeBase", &BouclierAbility::sizeBase)
            .Field("sizeMax", &BouclierAbility::sizeMax)
            .Field("size", &BouclierAbility::size)
            .Field("growFactor", &BouclierAbility::growFactor)
            .Field("OriginalSize", &BouclierAbility::OriginalSize);
    });
}

// The zoom limits maxCameraSize and minCameraSize are separate fields beside cameraSize, and
// nothing in this list checks that the smaller one is below the larger.
void RegisterCameraDualJoystick(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<cameraDualJoystick> k_cameraDualJoystick(
        "cameraDualJoystick", registry, [](auto& f) {
            f.Field("xpos", &cameraDualJoystick::xpos)
                .Field("ypos", &cameraDualJoystick::ypos)
                .Field("delay", &cameraDualJoystick::delay)
                .Field("cameraSize", &cameraDualJoystick::cameraSize)
                .Field("maxCameraSize", &cameraDualJoystick::maxCameraSize)
                .Field("minCameraSize", &cameraDualJoystick::minCameraSize)
                .Field("cam", &cameraDualJoystick::cam)
                .Field("TwoPlayerFocusValue", &cameraDualJoystick::TwoPlayerFocusValue)
                .Field("zoomAdjuster", &cameraDualJoystick::zoomAdjuster)
                .Field("targets", &cameraDualJoystick::targets);
        });
}

// The field names Joueur and delay also appear in the list for suiveur. Each list belongs to its
// own component, so the two do not clash, and a rename in one leaves the other as it is.
void RegisterCamerafollow(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<camerafollow> k_camerafollow("camerafollow", registry, [](auto& f) {
        f.Field("Joueur", &camerafollow::Joueur).Field("delay", &camerafollow::delay);
    });
}

void RegisterColideResetJump(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<ColideResetJump> k_ColideResetJump("ColideResetJump", registry, [](auto& f) {
        f.Field("mutation", &ColideResetJump::mutation).Field("Stickman", &ColideResetJump::Stickman);
    });
}

// With a single field the lambda fits on one line; more fields are added by chaining further Field
// calls on the first.
void RegisterCopieSprite(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CopieSprite> k_CopieSprite(
        "CopieSprite", registry, [](auto& f) { f.Field("SpriteCopie", &CopieSprite::SpriteCopie); });
}

void RegisterCustomEnabler(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomEnabler> k_CustomEnabler(
        "CustomEnabler", registry, [](auto& f) { f.Field("animator", &CustomEnabler::animator); });
}

// Uses the shared ragdoll list with this type as T, so the fields are registered as members of
// CustomExpressionEnemy. A field added to DescribeRagdollStateFields reaches this type,
// CustomExpressionPlayer and CustomRagdollState together.
void RegisterCustomExpressionEnemy(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomExpressionEnemy> k_CustomExpressionEnemy(
        "CustomExpressionEnemy", registry, [](auto& f) { DescribeRagdollStateFields<CustomExpressionEnemy>(f); });
}

// Has the same fields as CustomExpressionEnemy but its own registered name, so content chooses
// between the two by type name alone.
void RegisterCustomExpressionPlayer(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomExpressionPlayer> k_CustomExpressionPlayer(
        "CustomExpressionPlayer", registry, [](auto& f) { DescribeRagdollStateFields<CustomExpressionPlayer>(f); });
}

void RegisterCustomPlayerDeathEffect(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomPlayerDeathEffect> k_CustomPlayerDeathEffect(
        "CustomPlayerDeathEffect", registry,
        [](auto& f) { f.Field("SoundBeat", &CustomPlayerDeathEffect::SoundBeat); });
}

// Registers more than a component: the enum and the nested struct come first, then the component
// itself. Keep the three together, since the struct's state field and the enum's names describe
// the same content.
void RegisterCustomRagdollState(engine::ComponentRegistry& registry) {
    // Ties the names used in content to numbers, so LowHealth stands for 3. The numbers are
    // written out by hand and have to agree with the values of EmotionalState; reordering that
    // enum without editing this table would give content the wrong state.
    registry.RegisterEnum<EmotionalState>("EmotionalState",
                                          {{"Neutral", 0}, {"Win", 1}, {"Lose", 2}, {"LowHealth", 3}, {"Damage", 4}});
    // The struct has its own field called expressions, which is a different member from the
    // expressions field the component registers through the shared list.
    registry.RegisterStruct<CustomRagdollState::Expressions>("Expressions", [](auto& f) {
        f.Field("state", &CustomRagdollState::Expressions::state)
            .Field("expressions", &CustomRagdollState::Expressions::expressions);
    });
    const engine::ComponentRegistration<CustomRagdollState> k_CustomRagdollState(
        "CustomRagdollState", registry, [](auto& f) { DescribeRagdollStateFields<CustomRagdollState>(f); });
}

// Both time and timeToDesactive are open to content, so a template can give each its own value.
void RegisterDestroyInTime(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<DestroyInTime> k_DestroyInTime("DestroyInTime", registry, [](auto& f) {
        f.Field("time", &DestroyInTime::time).Field("timeToDesactive", &DestroyInTime::timeToDesactive);
    });
}

void RegisterDistanceCorrection(engine::ComponentRegistry& registry) {
    // Its start pose is taken when it starts; nothing of it is content.
    const engine::ComponentRegistration<DistanceCorrection> k_DistanceCorrection("DistanceCorrection", registry);
}

// The two backgrounds and the two visibility flags are the settings that last. Start looks up the
// knobs and sticks again from the backgrounds and overwrites whatever was loaded into those four
// handles. The finger ids are left out because touches set them during play; they begin at 0 from
// the class.
void RegisterDualJoystickTouchContoller(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<DualJoystickTouchContoller> k_DualJoystickTouchContoller(
        "DualJoystickTouchContoller", registry, [](auto& f) {
            f.Field("leftJoystickBackgroundImage", &DualJoystickTouchContoller::leftJoystickBackgroundImage)
                .Field("rightJoystickBackgroundImage", &DualJoystickTouchContoller::rightJoystickBackgroundImage)
                .Field("leftJoystickAlwaysVisible", &DualJoystickTouchContoller::leftJoystickAlwaysVisible)
                .Field("rightJoystickAlwaysVisible", &DualJoystickTouchContoller::rightJoystickAlwaysVisible)
                .Field("leftJoystickHandleImage", &DualJoystickTouchContoller::leftJoystickHandleImage)
                .Field("rightJoystickHandleImage", &DualJoystickTouchContoller::rightJoystickHandleImage)
                .Field("leftJoystick", &DualJoystickTouchContoller::leftJoystick)
                .Field("rightJoystick", &DualJoystickTouchContoller::rightJoystick);
        });
}

// indicatorTemplate is the field that matters to content: without a ready template Start makes no
// arrow and Update returns at once. mainCamera and player are replaced by Start's own lookups.
// indicatorInstance is not listed because Start creates it.
void RegisterEnemyIndicator(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<EnemyIndicator> k_EnemyIndicator("EnemyIndicator", registry, [](auto& f) {
        f.Field("indicatorTemplate", &EnemyIndicator::indicatorTemplate)
            .Field("mainCamera", &EnemyIndicator::mainCamera)
            .Field("player", &EnemyIndicator::player);
    });
}

// A loaded revSpeed counts only for the first step that is not stunned or until the first step
// ends, as FixedUpdate works it out again each time; 50 over a step of 0.02 seconds would turn the
// body by 1 degree. Start overwrites rb2D and equil. stun and rot are not listed, so they begin at
// the class's 0, and the righting gain is read through Tuned rather than from this list.
void RegisterEquilibre(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Equilibre> k_Equilibre("Equilibre", registry, [](auto& f) {
        f.Field("rb2D", &Equilibre::rb2D)
            .Field("revSpeed", &Equilibre::revSpeed)
            .Field("rg", &Equilibre::rg)
            .Field("jump", &Equilibre::jump)
            .Field("Epel", &Equilibre::Epel)
            .Field("equil", &Equilibre::equil);
    });
}

// No field list here either, so every value this component needs has to come from its own code or
// defaults.
void RegisterFlipSprite(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<FlipSprite> k_FlipSprite("FlipSprite", registry);
}

// Holds both legs' references (jambe1, jambe2) next to autrejambe and pied, so a copied template
// needs all of them pointed at parts of the same fighter. WeaponMoove is spelled the same in the
// class and in the string.
void RegisterJambe(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Jambe> k_Jambe("Jambe", registry, [](auto& f) {
        f.Field("jambe1", &Jambe::jambe1)
            .Field("jambe2", &Jambe::jambe2)
            .Field("rb", &Jambe::rb)
            .Field("autrejambe", &Jambe::autrejambe)
            .Field("anglejambe", &Jambe::anglejambe)
            .Field("MaxSpeed", &Jambe::MaxSpeed)
            .Field("direction", &Jambe::direction)
            .Field("POWER", &Jambe::POWER)
            .Field("state", &Jambe::state)
            .Field("time", &Jambe::time)
            .Field("DirectionBras", &Jambe::DirectionBras)
            .Field("BrasMove", &Jambe::BrasMove)
            .Field("revSpeed", &Jambe::revSpeed)
            .Field("droitier", &Jambe::droitier)
            .Field("pied", &Jambe::pied)
            .Field("WeaponMoove", &Jambe::WeaponMoove);
    });
}

// joystickStaysInFixedPosition decides how DualJoystickTouchContoller treats the stick: when false
// the stick is moved under the finger, when true it stays put and is shown only if the touch lands
// on it.
void RegisterLeftJoystick(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<LeftJoystick> k_LeftJoystick("LeftJoystick", registry, [](auto& f) {
        f.Field("joystickStaysInFixedPosition", &LeftJoystick::joystickStaysInFixedPosition)
            .Field("joystickHandleDistance", &LeftJoystick::joystickHandleDistance)
            .Field("bgImage", &LeftJoystick::bgImage)
            .Field("joystickKnobImage", &LeftJoystick::joystickKnobImage)
            .Field("bgImageStartPosition", &LeftJoystick::bgImageStartPosition);
    });
}

// rg is also a field name in Equilibre's list, but the two are separate members of separate types,
// so a value set for one does not reach the other.
void RegisterPied(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Pied> k_Pied("Pied", registry, [](auto& f) {
        f.Field("rg", &Pied::rg)
            .Field("rgPied", &Pied::rgPied)
            .Field("jump", &Pied::jump)
            .Field("puissanceJump", &Pied::puissanceJump)
            .Field("IsPlayer", &Pied::IsPlayer)
            .Field("DirectionJoueur", &Pied::DirectionJoueur);
    });
}

// Takes its whole list from DescribePlayerFields, so a new field for every fighter belongs there
// and not in this function. EnemyIndicator reaches the health bar through the healthBar field
// registered by that list.
void RegisterPlayer(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Player> k_Player("Player", registry,
                                                         [](auto& f) { DescribePlayerFields<Player>(f); });
}

// Adds weaponsToActive on top of the shared fighter fields. Without the shared call, content could
// not set the body parts and health bar under the Player2 name.
void RegisterPlayer2(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Player2> k_Player2("Player2", registry, [](auto& f) {
        DescribePlayerFields<Player2>(f);
        f.Field("weaponsToActive", &Player2::weaponsToActive);
    });
}

// rightJoystick here is this component's own reference. The field of the same name on
// DualJoystickTouchContoller is filled by its Start, so setting one does not set the other.
void RegisterPlayerDirection(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<PlayerDirection> k_PlayerDirection("PlayerDirection", registry, [](auto& f) {
        f.Field("speed", &PlayerDirection::speed)
            .Field("rb", &PlayerDirection::rb)
            .Field("rightJoystick", &PlayerDirection::rightJoystick)
            .Field("PlayerOneOrTwo", &PlayerDirection::PlayerOneOrTwo)
            .Field("RelativeCorpsPoint", &PlayerDirection::RelativeCorpsPoint)
            .Field("Level", &PlayerDirection::Level)
            .Field("AiMaster", &PlayerDirection::AiMaster)
            .Field("Shield", &PlayerDirection::Shield)
            .Field("AbilityBarre", &PlayerDirection::AbilityBarre)
            .Field("source", &PlayerDirection::source)
            .Field("PowerJump", &PlayerDirection::PowerJump)
            .Field("PowerBlock", &PlayerDirection::PowerBlock)
            .Field("IsHuman", &PlayerDirection::IsHuman)
            .Field("Target", &PlayerDirection::Target);
    });
}

// The name time is shared with the lists of Ai_HP, DestroyInTime and Jambe; each refers to its own
// type's member.
void RegisterPropulseurPosition(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<PropulseurPosition> k_PropulseurPosition(
        "PropulseurPosition", registry, [](auto& f) { f.Field("time", &PropulseurPosition::time); });
}

// The fixed-position flag works as it does for the left stick and is read separately, so one stick
// can stay put while the other follows the finger. This list has no bgImage or
// bgImageStartPosition, so content written for a LeftJoystick cannot be carried over field by
// field.
void RegisterRightJoystick(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<RightJoystick> k_RightJoystick("RightJoystick", registry, [](auto& f) {
        f.Field("joystickStaysInFixedPosition", &RightJoystick::joystickStaysInFixedPosition)
            .Field("joystickHandleDistance", &RightJoystick::joystickHandleDistance)
            .Field("joystickKnobImage", &RightJoystick::joystickKnobImage);
    });
}

// A separate component from DualJoystickTouchContoller, although both have fields for a right
// background and a right stick. The registered name keeps the class's spelling, Contoller, and
// content has to use it as well.
void RegisterRightJoystickTouchContoller(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<RightJoystickTouchContoller> k_RightJoystickTouchContoller(
        "RightJoystickTouchContoller", registry, [](auto& f) {
            f.Field("rightJoystickBackgroundImage", &RightJoystickTouchContoller::rightJoystickBackgroundImage)
                .Field("rightJoystick", &RightJoystickTouchContoller::rightJoystick)
                .Field("canvasGroup", &RightJoystickTouchContoller::canvasGroup);
        });
}

// The field is target in lower case, while PlayerDirection registers Target; content should follow
// the spelling of the type it sets.
void RegisterSkinFlipper(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<skinFlipper> k_skinFlipper(
        "skinFlipper", registry, [](auto& f) { f.Field("target", &skinFlipper::target); });
}

void RegisterSkinOrientation(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SkinOrientation> k_SkinOrientation("SkinOrientation", registry, [](auto& f) {
        f.Field("dir", &SkinOrientation::dir)
            .Field("skin", &SkinOrientation::skin)
            .Field("orientation", &SkinOrientation::orientation);
    });
}

// Shares Joueur and delay with camerafollow and adds speed, so the two types are registered on
// their own and not through a common template.
void RegisterSuiveur(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<suiveur> k_suiveur("suiveur", registry, [](auto& f) {
        f.Field("Joueur", &suiveur::Joueur).Field("delay", &suiveur::delay).Field("speed", &suiveur::speed);
    });
}

}  // namespace

// Each function above has to be called here, because nothing outside can reach it; a new component
// needs both its function and a line in this list. Call it before building content that names
// these components. The calls follow the order of the definitions, which makes a forgotten one
// easy to spot.
void RegisterFighterComponents(engine::ComponentRegistry& registry) {
    RegisterAi_HP(registry);
    RegisterArticulation(registry);
    RegisterBarre(registry);
    RegisterBouclierAbility(registry);
    RegisterCameraDualJoystick(registry);
    RegisterCamerafollow(registry);
    RegisterColideResetJump(registry);
    RegisterCopieSprite(registry);
    RegisterCustomEnabler(registry);
    RegisterCustomExpressionEnemy(registry);
    RegisterCustomExpressionPlayer(registry);
    RegisterCustomPlayerDeathEffect(registry);
    RegisterCustomRagdollState(registry);
    RegisterDestroyInTime(registry);
    RegisterDistanceCorrection(registry);
    RegisterDualJoystickTouchContoller(registry);
    RegisterEnemyIndicator(registry);
    RegisterEquilibre(registry);
    RegisterFlipSprite(registry);
    RegisterJambe(registry);
    RegisterLeftJoystick(registry);
    RegisterPied(registry);
    RegisterPlayer(registry);
    RegisterPlayer2(registry);
    RegisterPlayerDirection(registry);
    RegisterPropulseurPosition(registry);
    RegisterRightJoystick(registry);
    RegisterRightJoystickTouchContoller(registry);
    RegisterSkinFlipper(registry);
    RegisterSkinOrientation(registry);
    RegisterSuiveur(registry);
}

}  // namespace Tumblekin
