/*
 * Takes the inflation station from set-up to removal. Initialized collects the car's parts and the
 * scene's components, parks the station view, queues three steps and starts the first; the lift
 * and the docking component then carry the flow from step to step. References to the car and the
 * scene are weak: Required guards what a step cannot do without, while late callbacks test with
 * Get because their target may be gone by then. The car's flat wheel is hidden in the first step
 * and shown again only after the lift has taken the car out.
 */
#include "game/stations/mechanical/inflation/InflatingWheelModuleDynamic.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationView.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"
#include "game/stations/mechanical/inflation/TutorInflantingWheelComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

// The view waits off to the left until the docking slides it in.
constexpr engine::Vec3 kViewAway{-30, 0, 0};
constexpr float kLoopFade = 0.5f;

}  // namespace

void InflatingWheelModuleDynamic::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    engine::Input::SetMultiTouch(false);
    // Has to come before PrepareView, which reads the view and the part looks stored here.
    FetchCar();
    PrepareView();
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    _elevatorComponent = components.GetModuleComponent<ElevatorComponent>();
    _nippleDockingComponent = components.GetModuleComponent<NippleDockingComponent>();
    _tutorInflantingWheelComponent = components.GetModuleComponent<TutorInflantingWheelComponent>();
    BuildSteps();
    IsInitialize = true;
    GetGameObject().SetActive(true);
    // The first step uses the lift, the car's parts and the step list, so all of the set-up above
    // must be done by now.
    StartModule();
    StageAudio(*this).SmoothlyFadeLoop(kLoopFade);
}

void InflatingWheelModuleDynamic::FetchCar() {
    _groups = &CarPart<ESelectParentElementComponent>(*this);
    _inflating = &CarPart<EInflantingWheelComponent>(*this);
    _modelChange = &CarPart<EModelChangeComponent>(*this);
    // Picks the view that belongs to this station's Type; the result is checked with Required in
    // PrepareView.
    _selectChange = CarPart<ESelectChangeItem>(*this).GetModel(Type);
}

void InflatingWheelModuleDynamic::PrepareView() {
    ESelectChangeModel& view = Required(_selectChange, "car's inflation view");
    // Switched on and moved aside in the same call, so switching it on does not show the view at
    // its resting place.
    if (engine::GameObject* shown = view.Model.ParentObject.Get()) shown->SetActive(true);
    if (engine::Transform* frame = view.Frame.Get()) frame->SetLocalPosition(kViewAway);
    MirrorCarLook(Required(_modelChange, "car's part looks"), view);
}

void InflatingWheelModuleDynamic::BuildSteps() {
    // The order of these three entries is the order of play. The lambdas hold a bare this, so the
    // list must not outlive the station.
    _componentsLogic.emplace_back([this] { LiftIn(); });
    _componentsLogic.emplace_back([this] { Docking(); });
    _componentsLogic.emplace_back([this] { LiftOut(); });
}

int InflatingWheelModuleDynamic::FlatWheelElement() const {
    EInflantingWheelComponent* inflating = _inflating.Get();
    // A missing component gives 2, the same answer as a flat right wheel.
    return inflating && !inflating->Right ? 3 : 2;
}

void InflatingWheelModuleDynamic::SetFlatWheelShown(bool shown) const {
    const auto& elements = Required(_groups, "car's view groups").DefaultElement.ChildElements;
    int k = FlatWheelElement();
    // A car whose default group has too few child elements is left as it is.
    if (k >= static_cast<int>(elements.size())) return;
    if (engine::GameObject* wheel = elements[static_cast<size_t>(k)].Element.Get()) wheel->SetActive(shown);
}

// The car comes down leaning on its flat wheel, which the pump scene's inflating wheel stands in for; the lift
// ends this step before it calls back, so the pump is set up as the docking step begins.
void InflatingWheelModuleDynamic::LiftIn() {
    ESelectParentElementComponent& groups = Required(_groups, "car's view groups");
    groups.EnableModelElement(groups.DefaultElement);
    // Hidden after the group is enabled, so that enabling the group cannot bring the wheel back.
    SetFlatWheelShown(false);
    EInflantingWheelComponent& inflating = Required(_inflating, "car's flat wheel");
    EntityItemType flat = inflating.Right ? EntityItemType::Wheel_right : EntityItemType::Wheel_left;
    if (ESelectChangeModel* view = _selectChange.Get()) {
        // The view has its own picture of the flat wheel, which would cover or double the
        // inflating one. Only the first item of the matching type is hidden.
        for (const EChangeDefaultItem& item : view->Model.DefaultItems) {
            if (item.ItemType != flat) continue;
            if (engine::GameObject* object = item.ItemObject.Get()) object->SetActive(false);
            break;
        }
    }
    if (engine::GameObject* pump = inflating.PumpTarget.Get()) pump->SetActive(true);
    // Adds the tilt to the current angle, so it must run once per visit: a second call would lean
    // the car twice as far as the five strokes take back.
    inflating.RotationCar();
    // The callback runs when the lift is done, by which time the car may be gone, so it holds a
    // weak reference and not the component itself.
    engine::WeakRef<EInflantingWheelComponent> car = &inflating;
    Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::DownUp, [car] {
        EInflantingWheelComponent* wheel = car.Get();
        if (EPumpCatModel* cat = wheel ? wheel->CatPump.Get() : nullptr) cat->SetType();
    });
}

void InflatingWheelModuleDynamic::Docking() {
    ESelectParentElementComponent& groups = Required(_groups, "car's view groups");
    if (engine::GameObject* shown = groups.DefaultElement.ParentObject.Get()) shown->SetActive(true);
    engine::WeakRef<TutorInflantingWheelComponent> tutor = _tutorInflantingWheelComponent;
    // The tutorial starts from the docking component's callback, not here; it too is held weakly
    // for the wait.
    Required(_nippleDockingComponent, "docking step").SetNippelDocking(_selectChange.Get(), [tutor] {
        if (TutorInflantingWheelComponent* t = tutor.Get()) t->SetTutor();
    });
}

// The lift ends the last step (NextModule removes the station) before it calls back into it; destruction is
// deferred, so the callback still finds the station and the car.
void InflatingWheelModuleDynamic::LiftOut() {
    Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::Up, [this] { OnLiftedOut(); });
}

void InflatingWheelModuleDynamic::OnLiftedOut() {
    // SetFlatWheelShown goes through Required, so the groups are tested first: a car that has
    // already gone is simply skipped.
    if (_groups.Get()) SetFlatWheelShown(true);
    MarkRepaired();
    EInflantingWheelComponent* inflating = _inflating.Get();
    if (engine::GameObject* pump = inflating ? inflating->PumpTarget.Get() : nullptr) pump->SetActive(false);
}

void InflatingWheelModuleDynamic::MarkRepaired() const {
    if (EModelChangeComponent* looks = _modelChange.Get()) looks->ChangeCompleteModule(Type);
}

void InflatingWheelModuleDynamic::NextModule() {
    // Marked before removal begins, so listeners of OnComplete find the part already marked.
    MarkRepaired();
    Complete();
}

void InflatingWheelModuleDynamic::Complete() {
    // OnComplete is raised from RemoveStage's callback, so its listeners are not called before the
    // removal reports back.
    StageModules(*this).RemoveStage(*this, [this] { OnComplete.Invoke(); });
}

void InflatingWheelModuleDynamic::ClearModule() {
    ClearSteps();
}

}  // namespace game
