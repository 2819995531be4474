/*
 * Builds the colour palette, a panel with a column of buttons and two marker points for its slide,
 * and links it to the spray can. BuildPalette makes the objects and fills the palette's scene
 * values. WirePaletteToCan needs both the palette and the can already built, since it searches the
 * tool's children for the can and then the can's spray for its effects by name.
 */
#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintStationLayout.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

using Layout = PaintStationLayout;
using B = ToolBuilding;

// A button rests hidden until the palette is built; its swatch sits on its background, its collider takes touches.
SubPaintColorSelectorController& BuildButton(engine::Engine& engine, engine::Transform& panel, int index) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    // Centres the column on the panel: the first button sits half of all the gaps above the
    // middle. Five buttons 1 unit apart, for instance, would run from y 2 down to y -2.
    float top = 0.5f * Layout::ButtonSpacing * (Layout::Buttons - 1);
    engine::Vec3 at{0, top - Layout::ButtonSpacing * static_cast<float>(index), 0};
    engine::GameObject& object = B::Object(engine, "Button" + std::to_string(index), panel, at, false);
    auto& button = object.AddComponent<SubPaintColorSelectorController>();
    button._defaultBgSprite = catalog.Get("paint_button");
    button._selectedBgSprite = catalog.Get("paint_button_selected");
    button._backgroundSpriteRenderer = &B::Picture(engine, object, "paint_button", Layout::PaletteOrder + 1);
    auto& touch = object.AddComponent<engine::BoxCollider2D>();
    touch.SetSize({0.8f, 0.8f});
    engine::GameObject& swatch = B::Object(engine, "Swatch", object.GetTransform());
    // The swatch is a child of the button, so the selection pulse scales both together. The yellow
    // picture stands only until Init gives the button its own swatch.
    button._colorSpriteRenderer = &B::Picture(engine, swatch, "car_palette_yellow", Layout::PaletteOrder + 2);
    return button;
}

// Gives an empty reference when nothing under the object has that name, so callers need no check
// of their own.
template <class T>
engine::WeakRef<T> Named(engine::GameObject& under, const char* name) {
    engine::Transform* found = under.GetTransform().Find(name);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void WirePaletteToCan(PaintSelectColorComponent& palette, PaintToolComponent& tool) {
    auto* can = tool.GetGameObject().GetComponentInChildren<SubPaintToolComponent>(true);
    palette._paintTool = can;
    engine::GameObject* spray = can ? can->_paintParticles.Get() : nullptr;
    // Without a can or its spray the flow references keep what they held.
    if (!spray) return;
    // The names must match the spray's child objects exactly. A system that is not found leaves an
    // empty reference, which SetPaint passes over, so its colour would simply stop following the
    // palette.
    palette._flowParticleSystems.PaitSmoke = Named<engine::ParticleSystem>(*spray, "PaitSmoke");
    palette._flowParticleSystems.PaitParticle = Named<engine::ParticleSystem>(*spray, "PaitParticle");
    palette._flowParticleSystems.PaitSmokeSub = Named<engine::ParticleSystem>(*spray, "PaitSmokeSub");
    palette._flowParticleSystems.PaitParticleSub = Named<engine::ParticleSystem>(*spray, "PaitParticleSub");
    palette._flowLineRenderers = {Named<engine::LineRenderer>(*spray, "SprayLine")};
}

PaintSelectColorComponent& BuildPalette(engine::Engine& engine, AbstractModuleModel& station,
                                        engine::Transform& parent) {
    engine::GameObject& holder = B::Object(engine, "Palette", parent);
    auto& palette = AddStageComponent<PaintSelectColorComponent>(station, holder);
    engine::GameObject& panel = B::Object(engine, "Panel", holder.GetTransform(), Layout::PaletteHidden);
    B::Picture(engine, panel, "paint_palette_panel", Layout::PaletteOrder);
    for (int i = 0; i < Layout::Buttons; ++i)
        palette._colorsSelectors.emplace_back(&BuildButton(engine, panel.GetTransform(), i));
    palette._colorPaletteBg = &panel.GetTransform();
    // The markers are siblings of the panel, not children: under the panel they would travel with
    // it, and the slide would have no fixed ends. The panel is built at the same place as this
    // one, so it starts hidden.
    palette._colorPaletteStartPoint =
        &B::Object(engine, "PaletteHidden", holder.GetTransform(), Layout::PaletteHidden).GetTransform();
    palette._colorPaletteEndPoint =
        &B::Object(engine, "PaletteShown", holder.GetTransform(), Layout::PaletteShown).GetTransform();
    palette._colorPaletteMoveDuration = 0.5f;
    return palette;
}

}  // namespace game
