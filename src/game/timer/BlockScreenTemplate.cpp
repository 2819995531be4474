/*
 * Builds the block layer and hands its pieces to components that already exist: the picture and
 * the layer go to ActionsAfterTimer, which later fills and toggles them, and the extend button
 * goes to TimerModes.
 */
#include "game/timer/BlockScreenTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockScreen.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerModes.h"

namespace Tolmar::Timer {

namespace {

using game::UiRect;

// The extension the extend control asks for: the resume rule counts an extension as 300 s.
constexpr float kExtensionMinutes = 5;
// The picture takes its sprite's native size on both panels; here it is shown larger.
constexpr float kPictureScale = 2.6f;

void BuildExtendControl(engine::Engine& e, engine::GameObject& layer, BlockTimer& timer, TimerModes& modes) {
    engine::Button& extend = game::AddUiButton(e, "ExtendButton", layer, UiRect::At({0, -410}, {420, 130}),
                                               "timer_button_extend", "+5 min", 52);
    extend.OnClick
        .Add([timer = engine::WeakRef<BlockTimer>(&timer)] {
            // The weak reference makes a click harmless once the timer is gone.
            if (BlockTimer* t = timer.Get()) t->ExtendTimerTime(kExtensionMinutes);
        })
        .Release();
    // Hidden separately from the layer, so showing the layer does not reveal the button.
    extend.GetGameObject().SetActive(false);
    modes._extendTimeButton = &extend.GetGameObject();
}

}  // namespace

engine::GameObject& BuildBlockScreen(engine::Engine& e, engine::GameObject& canvas, BlockTimer& timer,
                                     ActionsAfterTimer& actions, TimerModes& modes, engine::ParticleSystem& burst) {
    engine::Image& backdrop =
        game::AddUiImage(e, "Block", canvas, UiRect::Stretch(), "", engine::Color{0.06f, 0.08f, 0.14f, 0.6f});
    engine::GameObject& layer = backdrop.GetGameObject();
    // Sits on the backdrop's own object, whose image receives the press.
    layer.AddComponent<BlockScreen>()._particleSystem = &burst;

    engine::Image& picture = game::AddUiImage(e, "Picture", layer, UiRect::At({0, 90}, {170, 170}), "");
    // Lets taps on the picture through to the backdrop, so they set off the burst too.
    picture.SetRaycastTarget(false);
    // Enlarged by scale because SetNativeSize later overwrites the size: a 170-unit sprite shows
    // 442 units wide.
    picture.GetTransform().SetLocalScale({kPictureScale, kPictureScale, 1});
    actions._parrentBlockTimerImage = &picture;
    game::AddUiText(e, "Caption", layer, UiRect::At({0, -250}, {1400, 100}), "Play time is over", 64,
                    engine::Color::White());
    BuildExtendControl(e, layer, timer, modes);
    layer.SetActive(false);
    actions._block = &layer;
    return layer;
}

}  // namespace Tolmar::Timer
