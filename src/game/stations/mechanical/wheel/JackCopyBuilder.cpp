/*
 * Builds the hidden jack copy and, in a separate call, the parts that move it. The picture has to
 * exist first, because AddJackCopyParts stores references to its pieces; each step can then add
 * its own parts for the same picture.
 */
#include "game/stations/mechanical/wheel/JackCopyBuilder.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// Behind the car's body and in front of its wheels: the copy stands under the car itself.
constexpr JackPictureStyle kCopyStyle{false, 8, 14};

}  // namespace

JackPicture BuildJackCopy(engine::Engine& engine, engine::Transform& parent, const JackCopyLayout& layout) {
    JackPicture copy = BuildJackPicture(engine, "JackCopy", parent, layout.Home, kCopyStyle);
    copy.Root->SetActive(false);
    return copy;
}

JackCopyParts AddJackCopyParts(engine::GameObject& host, SubModuleProvider& provider, const JackPicture& copy,
                               bool withWheels, const JackCopyLayout& layout) {
    auto& up = Build::Part<SubJackUpComponent>(host, provider, layout.Used);
    up._jackModel.TopPanelJack = copy.Plate;
    up._jackModel.BottomPanelJack = copy.Base;
    // kCopyStyle has no lift, so copy.Tube and copy.Body are null and the rise part gets just the
    // plate, base and lines.
    up._jackLines = &copy.Lines->GetTransform();
    up._offsetUpJack = layout.PlateStep;
    // Both values come from the constant that BuildJackPicture places the plate with, so part and
    // picture agree on the rest height of 0.32.
    up._y = JackPicture::kPlateRest.y;
    up._startPosTop = JackPicture::kPlateRest;
    up._timeDown = layout.LowerTime;
    auto& move = Build::Part<SubJackEndMoveComponent>(host, provider, layout.Used);
    move._jack = copy.Root;
    move._startPos = layout.RollAway;
    move._timeMove = layout.RollAwayTime;
    SubWheelAnimationJackComponent* wheels = nullptr;
    if (withWheels) {
        wheels = &Build::Part<SubWheelAnimationJackComponent>(host, provider, layout.Used);
        wheels->_wheels = copy.Wheels;
        // Two full turns by default, in the same 1.2 seconds as the roll-away.
        wheels->_endAngle = layout.WheelsRollAway;
        wheels->_endTime = layout.WheelsRollAwayTime;
    }
    return {up, move, wheels};
}

}  // namespace game
