/*
 * Describes the presentation types to the engine: the fields of its components and structs, the
 * names of its enum values, and the methods that interface actions can call.
 * RegisterPresentationComponents is the single entry point and runs one file-local helper per
 * type. Component helpers build a ComponentRegistration around a lambda that lists the fields,
 * while enums and structs go straight to the registry. The tween helpers list their own fields
 * first and leave the shared ones to BaseTween::DescribeRunFields.
 */
#include "presentation/PresentationRegistrations.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIText.h"
#include "presentation/CashCountAnimator.h"
#include "presentation/EaseType.h"
#include "presentation/Easing.h"
#include "presentation/InternetCheckDialogue.h"
#include "presentation/RandomSprite.h"
#include "presentation/SparkleEffectInstantiator.h"
#include "presentation/TextWriter.h"
#include "presentation/TintTarget.h"
#include "presentation/TransitionAlpha.h"
#include "presentation/TransitionColor.h"
#include "presentation/TransitionMove.h"
#include "presentation/TransitionParams.h"
#include "presentation/TransitionRotate.h"
#include "presentation/TransitionScale.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {
namespace {

void RegisterCashCountAnimator(engine::ComponentRegistry& registry) {
    // The registration object is local and ends with this helper, so nothing may rely on it
    // afterwards. The lambda takes auto& so that it works with whatever field visitor it is
    // handed, as long as Field can be chained.
    const engine::ComponentRegistration<CashCountAnimator> k_CashCountAnimator(
        "CashCountAnimator", registry, [](auto& f) {
            f.Field("duration", &CashCountAnimator::duration)
                .Field("startCash", &CashCountAnimator::startCash)
                .Field("endCash", &CashCountAnimator::endCash)
                .Field("text", &CashCountAnimator::text);
        });
    // UpdateText is overloaded, so the cast is needed to choose the version with one int. An
    // action therefore starts its count without a delay.
    engine::UIActions::Register<CashCountAnimator>(
        "UpdateText", static_cast<void (CashCountAnimator::*)(int)>(&CashCountAnimator::UpdateText));
}

void RegisterEaseType(engine::ComponentRegistry& registry) {
    // These numbers must match the enumerators in EaseType.h. EaseType.cpp registers the same
    // table, so a new curve has to be added in both places and in the switch of
    // Easing::changeValue.
    registry.RegisterEnum<EaseType>("EaseType", {{"Linear", 0}, {"EaseInQuad", 1}, {"EaseOutQuad", 2}});
}

void RegisterInternetCheckDialogue(engine::ComponentRegistry& registry) {
    // OnEnable overwrites orignalTime with the current time scale, so a value loaded into this
    // field lasts only until the dialog is shown.
    const engine::ComponentRegistration<InternetCheckDialogue> k_InternetCheckDialogue(
        "InternetCheckDialogue", registry,
        [](auto& f) { f.Field("orignalTime", &InternetCheckDialogue::orignalTime); });
}

void RegisterRandomSprite(engine::ComponentRegistry& registry) {
    // The strings repeat the members' spelling exactly, including Tigh1, Torso2Sprtie and
    // Hand2Sprte. Changing a string alone would cut the field off from content that uses the
    // present name. Shadows and ShadowsOn sit between the eleven image lists and the eleven
    // renderers.
    const engine::ComponentRegistration<RandomSprite> k_RandomSprite("RandomSprite", registry, [](auto& f) {
        f.Field("Head", &RandomSprite::Head)
            .Field("Torso1", &RandomSprite::Torso1)
            .Field("Torso2", &RandomSprite::Torso2)
            .Field("Hand1", &RandomSprite::Hand1)
            .Field("Hand2", &RandomSprite::Hand2)
            .Field("Arm1", &RandomSprite::Arm1)
            .Field("Arm2", &RandomSprite::Arm2)
            .Field("Tigh1", &RandomSprite::Tigh1)
            .Field("Tigh2", &RandomSprite::Tigh2)
            .Field("Foot1", &RandomSprite::Foot1)
            .Field("Foot2", &RandomSprite::Foot2)
            .Field("Shadows", &RandomSprite::Shadows)
            .Field("ShadowsOn", &RandomSprite::ShadowsOn)
            .Field("HeadSprite", &RandomSprite::HeadSprite)
            .Field("Torso1Sprite", &RandomSprite::Torso1Sprite)
            .Field("Torso2Sprtie", &RandomSprite::Torso2Sprtie)
            .Field("Hand1Sprite", &RandomSprite::Hand1Sprite)
            .Field("Hand2Sprte", &RandomSprite::Hand2Sprte)
            .Field("Arm1Sprite", &RandomSprite::Arm1Sprite)
            .Field("Arm2Sprite", &RandomSprite::Arm2Sprite)
            .Field("Tigh1Sprite", &RandomSprite::Tigh1Sprite)
            .Field("Tigh2Sprite", &RandomSprite::Tigh2Sprite)
            .Field("Foot1Sprite", &RandomSprite::Foot1Sprite)
            .Field("Foot2Sprite", &RandomSprite::Foot2Sprite);
    });
}

void RegisterSparkleEffectInstantiator(engine::ComponentRegistry& registry) {
    // The template is the one thing content can set here. The spawn interval, radius, sizes and
    // times are compile-time constants, so tuning them means rebuilding.
    const engine::ComponentRegistration<SparkleEffectInstantiator> k_SparkleEffectInstantiator(
        "SparkleEffectInstantiator", registry,
        [](auto& f) { f.Field("sparkles", &SparkleEffectInstantiator::sparkles); });
}

void RegisterTextWriter(engine::ComponentRegistry& registry) {
    // This delay and type belong to TextWriter itself and are listed by hand, since
    // DescribeRunFields is not used here.
    const engine::ComponentRegistration<TextWriter> k_TextWriter("TextWriter", registry, [](auto& f) {
        f.Field("TargetText", &TextWriter::TargetText)
            .Field("startingText", &TextWriter::startingText)
            .Field("playOnAwake", &TextWriter::playOnAwake)
            .Field("cycleDuration", &TextWriter::cycleDuration)
            .Field("delay", &TextWriter::delay)
            .Field("type", &TextWriter::type);
    });
    engine::UIActions::Register<TextWriter>("Play", &TextWriter::Play);
}

void RegisterTransitionAlpha(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransitionAlpha> k_TransitionAlpha("TransitionAlpha", registry, [](auto& f) {
        f.Field("from", &TransitionAlpha::from).Field("to", &TransitionAlpha::to);
        // The first flag adds runOnEnable and the second adds useDelayInLoop. This tween takes
        // both, so content can set either one.
        BaseTween::DescribeRunFields(f, true, true);
    });
    engine::UIActions::Register<TransitionAlpha>("playForward", &TransitionAlpha::playForward);
    engine::UIActions::Register<TransitionAlpha>("playReverse", &TransitionAlpha::playReverse);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToBegin", &TransitionAlpha::resetAlphaToBegin);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToEnd", &TransitionAlpha::resetAlphaToEnd);
}

void RegisterTransitionColor(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransitionColor> k_TransitionColor("TransitionColor", registry, [](auto& f) {
        f.Field("from", &TransitionColor::from).Field("to", &TransitionColor::to);
        // With both flags off, neither runOnEnable nor useDelayInLoop is registered. They keep
        // BaseTween's defaults, true and false, unless code changes them.
        BaseTween::DescribeRunFields(f, false, false);
    });
    // Only the two resets are offered as actions for this tween; the play actions of the other
    // tweens have no counterpart here.
    engine::UIActions::Register<TransitionColor>("resetColorToBegining", &TransitionColor::resetColorToBegining);
    engine::UIActions::Register<TransitionColor>("resetColorToEnd", &TransitionColor::resetColorToEnd);
}

void RegisterTransitionMove(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransitionMove> k_TransitionMove("TransitionMove", registry, [](auto& f) {
        f.Field("from", &TransitionMove::from).Field("to", &TransitionMove::to);
        // Takes both optional fields, as TransitionAlpha does.
        BaseTween::DescribeRunFields(f, true, true);
    });
    engine::UIActions::Register<TransitionMove>("playForward", &TransitionMove::playForward);
    engine::UIActions::Register<TransitionMove>("playReverse", &TransitionMove::playReverse);
    engine::UIActions::Register<TransitionMove>("resetPositionToBegin", &TransitionMove::resetPositionToBegin);
    engine::UIActions::Register<TransitionMove>("resetPositionToEnd", &TransitionMove::resetPositionToEnd);
}

void RegisterTransitionParams(engine::ComponentRegistry& registry) {
    // This is the element type of BaseTween::transitionParams. A preset read through these fields
    // sets length, wait and curve, but not what happens at the end of a run, which stays with the
    // tween's own type field.
    registry.RegisterStruct<TransitionParams>("TransitionParams", [](auto& f) {
        f.Field("duration", &TransitionParams::duration)
            .Field("delay", &TransitionParams::delay)
            .Field("easing", &TransitionParams::easing);
    });
}

void RegisterTransitionRotate(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransitionRotate> k_TransitionRotate("TransitionRotate", registry, [](auto& f) {
        f.Field("from", &TransitionRotate::from)
            .Field("to", &TransitionRotate::to)
            .Field("Direction", &TransitionRotate::Direction)
            .Field("isEffectedByTimeScale", &TransitionRotate::isEffectedByTimeScale);
        // Leaves out runOnEnable but keeps useDelayInLoop, the reverse of TransitionScale.
        BaseTween::DescribeRunFields(f, false, true);
    });
    engine::UIActions::Register<TransitionRotate>("playForward", &TransitionRotate::playForward);
    engine::UIActions::Register<TransitionRotate>("playReverse", &TransitionRotate::playReverse);
    engine::UIActions::Register<TransitionRotate>("pause", &TransitionRotate::pause);
    engine::UIActions::Register<TransitionRotate>("resetToBegin", &TransitionRotate::resetToBegin);
    engine::UIActions::Register<TransitionRotate>("resetToEnd", &TransitionRotate::resetToEnd);
}

void RegisterTransitionScale(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransitionScale> k_TransitionScale("TransitionScale", registry, [](auto& f) {
        f.Field("from", &TransitionScale::from).Field("to", &TransitionScale::to);
        // Keeps runOnEnable but leaves out useDelayInLoop, which stays false unless code sets it.
        BaseTween::DescribeRunFields(f, true, false);
    });
    engine::UIActions::Register<TransitionScale>("playForward", &TransitionScale::playForward);
    engine::UIActions::Register<TransitionScale>("playReverse", &TransitionScale::playReverse);
    engine::UIActions::Register<TransitionScale>("stopPlaying", &TransitionScale::stopPlaying);
    // TransitionMove registers actions under these same two names. The template argument tells
    // them apart, so it must name the class that owns the method.
    engine::UIActions::Register<TransitionScale>("resetPositionToBegin", &TransitionScale::resetPositionToBegin);
    engine::UIActions::Register<TransitionScale>("resetPositionToEnd", &TransitionScale::resetPositionToEnd);
}

void RegisterTweenEvent(engine::ComponentRegistry& registry) {
    // Every tween's completeAction has this type. Only its actions list is described, so anything
    // else a TweenEvent holds is not set through this registration.
    registry.RegisterStruct<TweenEvent>("TweenEvent", [](auto& f) { f.Field("actions", &TweenEvent::actions); });
}

void RegisterTweenType(engine::ComponentRegistry& registry) {
    // The numbers must agree with the TweenType enumerators, because the table is written by hand
    // and does not follow a change to the enum.
    registry.RegisterEnum<TweenType>("TweenType", {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}});
}

}  // namespace

// A new type needs both a helper above and a call here, since the helpers cannot be reached from
// outside this source file. UIActions::Register is not given the registry, so calling this
// function for a second registry registers the same actions again.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    RegisterCashCountAnimator(registry);
    RegisterEaseType(registry);
    RegisterInternetCheckDialogue(registry);
    RegisterRandomSprite(registry);
    RegisterSparkleEffectInstantiator(registry);
    RegisterTextWriter(registry);
    // The tweens are registered before TweenEvent and TweenType, and three of them before
    // TransitionParams, although their fields use those types. The registry therefore has to
    // accept a field whose type is registered later.
    RegisterTransitionAlpha(registry);
    RegisterTransitionColor(registry);
    RegisterTransitionMove(registry);
    RegisterTransitionParams(registry);
    RegisterTransitionRotate(registry);
    RegisterTransitionScale(registry);
    RegisterTweenEvent(registry);
    RegisterTweenType(registry);
}

}  // namespace Tumblekin
