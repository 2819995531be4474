/*
 * Builds the whole jack step: first the objects, then the parts that drive them, joined through
 * one SubModuleProvider. BuildObjects gathers its results in JackObjects, including the shared
 * JackDarggableModel that the drag, rise and pump parts take over. The model must therefore be
 * complete before the first of those parts is added. Most parts sit on the step's host, while the
 * drag and pump parts sit on the objects that carry their colliders.
 */
#include "game/stations/mechanical/wheel/JackStepBuilder.h"

#include <stdexcept>

#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubJackPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubMoveJackComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// Above the dimmer and around the car picture of the wheel-station view.
constexpr JackPictureStyle kStepStyle{true, 28, 35};
// The lever starts at the trolley's back and ends in the grip, near where the finger holds the jack.
constexpr engine::Vec3 kLeverFoot{0.35f, 0.16f, 0};
constexpr float kLeverLength = 2.3f;

engine::BoxCollider2D& Box(engine::GameObject& object, engine::Vec2 offset, engine::Vec2 size) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetOffset(offset);
    box.SetSize(size);
    return box;
}

// Passes the built objects on to the Add functions. The pointers do not own anything; the scene's
// objects live under the step.
struct JackObjects {
    JackPicture Picture;
    engine::GameObject* Lever = nullptr;
    engine::SpriteRenderer* Arm = nullptr;
    engine::Transform* Hint = nullptr;
    engine::SpriteRenderer* Arrow = nullptr;
    engine::SpriteRenderer* Silhouette = nullptr;
    engine::GameObject* Follower = nullptr;
    engine::ParticleSystem* Puff = nullptr;
    JackDarggableModel Model;
};

void BuildLever(engine::Engine& engine, const JackStepLayout& layout, JackObjects& jack) {
    engine::Transform& root = jack.Picture.Root->GetTransform();
    jack.Lever = &Build::Object(engine, "Lever", root, kLeverFoot);
    // The turn is about the lever's foot, so the grip, the hint and the click box, all on or under
    // this object, swing with it.
    jack.Lever->GetTransform().SetLocalEulerAngles(layout.ArmRest);
    jack.Arm = &Build::Picture(engine, *jack.Lever, "mech_jack_lever", kStepStyle.Front);
    Build::Sprite(engine, "Grip", jack.Lever->GetTransform(), {kLeverLength, 0, 0}, "mech_jack_grip",
                  kStepStyle.Front + 1);
    jack.Hint = &Build::Object(engine, "Hint", jack.Lever->GetTransform(), {kLeverLength, 0, 0}).GetTransform();
    // Along the lever the box is centred at 1.25 and 2.7 wide, so it runs from -0.1 to 2.6: a
    // little before the foot and 0.3 past the grip's position at 2.3.
    auto& click = Box(*jack.Lever, {kLeverLength / 2 + 0.1f, 0}, {kLeverLength + 0.4f, 0.45f});
    // Off at first, so that a press cannot work the pump arm while the jack still has to be
    // dragged into place.
    click.SetEnabled(false);
    jack.Model.ClickCollider = &click;
    jack.Model.ArmPanelJack = jack.Arm;
}

JackObjects BuildObjects(engine::Engine& engine, engine::Transform& step, const JackStepLayout& layout) {
    JackObjects jack;
    jack.Picture = BuildJackPicture(engine, "Jack", step, layout.RollStart, kStepStyle);
    engine::GameObject& root = *jack.Picture.Root;
    BuildLever(engine, layout, jack);
    jack.Arrow = &Build::Sprite(engine, "Arrow", root.GetTransform(), {kLeverLength + 0.3f, 0.95f, 0},
                                "mech_jack_arrow", kStepStyle.Front + 3);
    // Hidden by itself as well as through the root, so showing the jack does not bring the arrow
    // with it.
    jack.Arrow->GetGameObject().SetActive(false);
    // Covers the grip's end and not the trolley: x from 2.05 to 3.15 and y from -0.15 to 1.05,
    // measured from the jack's floor point.
    jack.Model.DraggableCollider = &Box(root, {kLeverLength + 0.3f, 0.45f}, {1.1f, 1.2f});
    root.SetActive(false);
    // A sibling of the jack, not a child: it starts at the same point, but has its own position
    // and stays active while the jack's root is hidden.
    jack.Follower = &Build::Object(engine, "JackFollower", step, layout.RollStart);
    // Also outside the jack's root, so it does not travel with the jack. Its order of 34 puts it
    // behind the trolley at 35 and in front of the lifting parts at 28 and 29.
    jack.Silhouette = &Build::Sprite(engine, "JackSilhouette", step, {}, "mech_jack_silhouette", kStepStyle.Front - 1);
    jack.Silhouette->SetColor({1, 1, 1, 0.5f});
    jack.Silhouette->GetGameObject().SetActive(false);
    jack.Puff = &Build::Puff(engine, "JackPuff", step, kStepStyle.Front + 2);
    jack.Model.DraggebleObj = &root;
    jack.Model.TopPanelJack = jack.Picture.Plate;
    jack.Model.BottomPanelJack = jack.Picture.Base;
    jack.Model.Silhouette = jack.Silhouette;
    return jack;
}

SubMoveJackComponent& AddRoll(engine::GameObject& host, SubModuleProvider& provider, const JackObjects& jack,
                              const JackStepLayout& layout) {
    auto& roll = Build::Part<SubMoveJackComponent>(host, provider, layout.Used);
    roll._movableObject = jack.Picture.Root;
    // The same follower is given to the drag handle as its _jackMovable, which links the roll-in
    // with the dragging.
    roll._movableObjectSecond = jack.Follower;
    roll._startPos = layout.RollStart;
    roll._endPos = layout.RollEnd;
    roll._effect = jack.Puff;
    roll._animationDuration = layout.RollTime;
    return roll;
}

SubWheelAnimationJackComponent& AddWheels(engine::GameObject& host, SubModuleProvider& provider,
                                          const JackObjects& jack, const JackStepLayout& layout) {
    auto& wheels = Build::Part<SubWheelAnimationJackComponent>(host, provider, layout.Used);
    wheels._wheels = jack.Picture.Wheels;
    // Only the roll-in values are set here; the roll-away values belong to the copy's wheel part
    // in AddJackCopyParts.
    wheels._startAngle = layout.WheelsRollIn;
    wheels._startTime = layout.WheelsRollInTime;
    wheels._unitAnimation = layout.UnitAnimation;
    return wheels;
}

SubJackUpComponent& AddRise(engine::GameObject& host, SubModuleProvider& provider, const JackObjects& jack,
                            const JackStepLayout& layout) {
    auto& up = Build::Part<SubJackUpComponent>(host, provider, layout.Used);
    up._jackModel = jack.Model;
    // Body and Tube are dereferenced unchecked, which holds because kStepStyle has Lift set. With
    // Lift off both would be null.
    up._jackTrans = &jack.Picture.Body->GetTransform();
    up._tubeTrans = &jack.Picture.Tube->GetTransform();
    up._jackLines = &jack.Picture.Lines->GetTransform();
    up._offsetUpJack = layout.PlateStep;
    up._offsetUpEntity = layout.CarStep;
    // The same rest height that the copy's rise part gets, so a plate position copied between the
    // two means the same place.
    up._y = JackPicture::kPlateRest.y;
    up._startPosTop = JackPicture::kPlateRest;
    return up;
}

SubTapToPumpJackComponent& AddPump(SubModuleProvider& provider, const JackObjects& jack, const JackStepLayout& layout) {
    // Placed on the lever, next to the click box it works with, and still listed in the step's
    // provider so that GetPumpJack finds it.
    auto& pump = Build::Part<SubTapToPumpJackComponent>(*jack.Lever, provider, layout.Used);
    pump._jackModel = jack.Model;
    pump.TargetHint = jack.Hint;
    pump._startRotate = layout.ArmRest;
    pump._endRotate = layout.ArmPressed;
    pump._endPulsarRotate = layout.ArmHint;
    pump._countPump = layout.Pumps;
    return pump;
}

}  // namespace

JackStep BuildJackStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                       const JackStepLayout& layout) {
    // Written as a negated test so that NaN is refused along with zero and positive values. It
    // comes before anything is built, so a bad layout leaves no half-made step in the scene.
    if (!(layout.UnitAnimation < 0)) {
        throw std::invalid_argument(
            "The jack's UnitAnimation must be negative: the jack rolls to the left, so its "
            "wheels' angle must grow while it is dragged");
    }
    engine::GameObject& host = Build::Object(engine, "JackStep", parent);
    auto& step = host.AddComponent<InstallationJackComponent>();
    auto& provider = host.AddComponent<SubModuleProvider>();
    step._subProvider = &provider;
    // Initialize copies this into _count, so a later change has no effect until the step is
    // initialised again.
    step._countStage = layout.Stages;
    JackObjects jack = BuildObjects(engine, host.GetTransform(), layout);
    auto& roll = AddRoll(host, provider, jack, layout);
    step._jackMovable = &roll;
    // Sits on the jack's root, the object with the drag box, and takes its copy of the model after
    // BuildObjects has filled it.
    auto& handle = Build::Part<SubDraggableJackComponent>(*jack.Picture.Root, provider, layout.Used);
    handle._jackModel = jack.Model;
    handle._arrow = jack.Arrow;
    handle._jackMovable = &jack.Follower->GetTransform();
    auto& wheels = AddWheels(host, provider, jack, layout);
    auto& pulse = Build::Part<SubJackPulsarComponent>(host, provider, layout.Used);
    pulse._size = layout.PulseSize;
    auto& up = AddRise(host, provider, jack, layout);
    auto& pump = AddPump(provider, jack, layout);
    // Has its own switch in the layout, apart from Used, and works on a backdrop that the caller
    // supplies instead of one built here.
    auto& dimmer = AddDimmer(host, provider, backdrop, layout.DimmerUsed);
    return {step, roll, handle, wheels, pulse, up, pump, dimmer, jack.Picture};
}

}  // namespace game
