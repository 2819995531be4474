/*
 * Shows the repaired car by its skeleton at the arrival's stop position and presents its body kit
 * in timed sequences. Initialize has to run first, since both ways of presenting the kit use the
 * car parts it looks up. Each sequence ends the module's current step from its completion
 * callback, and Clear kills them so that neither can do so afterwards.
 */
#include "game/visit/Departure/ClientDepartureCustomizationsComponent.h"

#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

using SpineCustom::Enum::Car_1_SkeletonData;

constexpr float kShowOffDelay = 0.3f;

}  // namespace

void ClientDepartureCustomizationsComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    Required(module->Model, "client car").GetTransform().SetPosition(ClientArrivalModule::StopPosition);
    auto& views = CarPart<ESelectParentElementComponent>(*module);
    _defaultParentElementModel = &views;
    _customizationObjectsComponent = &CarPart<ECustomizationObjectsComponent>(*module);
    _spineComponent = &CarPart<ESpineComponent>(*module);
    // The two views belong to the same car, so one goes off as the other comes on; otherwise both
    // would be active at once.
    Required(views.DefaultElement.ParentObject, "car's default view").SetActive(false);
    Required(views.SpineModel, "car skeleton").SetActive(true);
}

void ClientDepartureCustomizationsComponent::StartSpineAnimation() {
    LauncherSkeletonAnimation& car = Required(Required(_spineComponent, "car skeleton").LauncherAnimation, "launcher");
    // The interval that holds the step open is fixed when the sequence is built, so the length is
    // needed before the animation plays. An animation of 1.5 s makes the step last 0.3 + 1.5 = 1.8
    // s.
    float showOff = AnimationDuration(car, Car_1_SkeletonData::Idle_Obves);
    _showOff = engine::Sequence::Create(*this)
                   .AppendInterval(kShowOffDelay)
                   .AppendCallback([this] {
                       // The car is looked up again because it may have gone during the delay. In
                       // that case the animation is skipped, while the sequence runs on and still
                       // ends the step.
                       ESpineComponent* spine = _spineComponent.Get();
                       if (LauncherSkeletonAnimation* launcher = spine ? spine->LauncherAnimation.Get() : nullptr) {
                           PlayAnimation(*launcher, Car_1_SkeletonData::Idle_Obves, false);
                       }
                   })
                   .AppendInterval(showOff);
    _showOff.OnComplete([this] { Required(_module, "module").CompleteComponents(); });
}

// All chosen pieces fly from their start points to their places together; one completion ends the step.
void ClientDepartureCustomizationsComponent::StartAnimation() {
    ECustomizationObjectsComponent& kit = Required(_customizationObjectsComponent, "body kit");
    kit.EnableCustomizationObjects();
    _myAnimate = engine::Sequence::Create(*this);
    for (const auto& [type, piece] : kit.SelectList) {
        engine::SpriteRenderer& sprite = Required(piece.SpriteRenderer, "kit sprite");
        sprite.GetTransform().SetPosition(Required(piece.StartPoint, "kit start").Position());
        sprite.SetColor(sprite.GetColor().WithAlpha(1));
        // Inserting each move at time 0 makes them overlap, so the flight takes
        // _moveAnimationDuration however many pieces there are. Appended one after another, three
        // pieces at 0.5 s would take 1.5 s.
        _myAnimate.Insert(
            0, engine::Tween::Move(*this, sprite.GetTransform(), Required(piece.EndPoint, "kit end").Position(),
                                   _moveAnimationDuration));
    }
    _myAnimate.OnComplete([this] {
        if (ECustomizationObjectsComponent* k = _customizationObjectsComponent.Get()) k->DisableCustomizationObjects();
        Required(_module, "module").CompleteComponents();
    });
}

void ClientDepartureCustomizationsComponent::Clear() {
    _myAnimate.Kill();
    _myAnimate = {};
    _showOff.Kill();
    _showOff = {};
    ECustomizationObjectsComponent* kit = _customizationObjectsComponent.Get();
    // The reference is empty before Initialize has run or once the car is gone, and then there are
    // no pieces to hide.
    if (!kit) return;
    for (const auto& [type, piece] : kit->SelectList) {
        if (engine::GameObject* parent = piece.Parent.Get()) parent->SetActive(false);
    }
}

}  // namespace game
