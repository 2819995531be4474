/*
 * Assembles a car with removable parts and a station that works on it, wiring the components by
 * hand, then plays pointer gestures on them. The car is built first because the station keeps a
 * pointer to it. A part's index is the id shared by its drag component, its outline and its spot,
 * and the shelf gets as many slots as there are parts. Building initializes the car but not the
 * station's components, which wait for a separate call. A gesture is a press, a direct move and a
 * release with the same pointer.
 */
#include "PuzzleBench.h"

#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/puzzle/SubComponentSpriteRemove.h"
#include "game/stations/bodywork/puzzle/SubMoveDraggableGridLine.h"
#include "game/stations/bodywork/puzzle/SubPositionComponent.h"
#include "game/stations/bodywork/puzzle/SubReSizeItemGridLineComponent.h"
#include "game/stations/bodywork/puzzle/SubShiftGridLineComponent.h"

using namespace engine;
using namespace game;

namespace testing_support {

namespace {

// The position is local to the parent. With active false the object is switched off before the
// caller adds components to it.
GameObject& Child(Engine& engine, const std::string& name, GameObject& parent, Vec3 at = {}, bool active = true) {
    GameObject& object = engine.CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    object.SetActive(active);
    return object;
}

// An unused part is still added and registered, with IsUsed false, so an option changes the flag
// and not the list. Parts stand in the provider in the order of these calls.
template <class T>
T& AddPart(GameObject& object, SubModuleProvider& provider, bool used = true) {
    T& part = object.AddComponent<T>();
    part._subProvider = &provider;
    part.IsUsed = used;
    provider.Components.emplace_back(&part);
    return part;
}

}  // namespace

void PuzzleBench::Build(const Options& options) {
    BuildCar(options);
    BuildStation(options);
}

// The containers come before the parts, which are created under them, and the car is initialized
// last, once its lists and its provider are filled.
void PuzzleBench::BuildCar(const Options& options) {
    carObject = &Engine().CreateGameObject("Car");
    car = &carObject->AddComponent<EntityBaseModel>();
    groups = &carObject->AddComponent<ESelectParentElementComponent>();
    removable = &carObject->AddComponent<ERemovableDragComponent>();
    items = &carObject->AddComponent<EItemDragComponent>();
    brokenList = &carObject->AddComponent<EBrokenItemListComponent>();
    *brokenList->BrokenId = options.listed;
    groups->DefaultElement.ParentObject = &Child(Engine(), "Default", *carObject, {}, false);
    groups->RemovebleDragModelElement.ParentObject = &Child(Engine(), "Removable", *carObject, {}, false);
    groups->BrokenPartsModelElement.ParentObject = &Child(Engine(), "Outlines", *carObject, {}, false);
    // The drag component and the parent selection share one container object, so switching it
    // affects both. BuildPart dereferences this pointer, so it must be set before the loop.
    removable->ParrentConteiner = groups->RemovebleDragModelElement.ParentObject;
    items->ParrentConteiner = &Child(Engine(), "Spots", *carObject, {}, false);
    for (int id = 0; id < options.parts; ++id) BuildPart(id, options);
    auto& provider = carObject->AddComponent<EntityCProvider>();
    provider.Components = {groups, removable, items, brokenList};
    car->ComponentProvider = &provider;
    car->Initialize();
}

// Adds one id to three lists: the draggable part, its outline and the spot it belongs to.
void PuzzleBench::BuildPart(int id, const Options& options) {
    // Parts stand 12 apart along x from the container's origin, so id 2 lies at x = 24.
    Vec3 at{12.0f * static_cast<float>(id), 0, 0};
    GameObject& object = Child(Engine(), "Part_" + std::to_string(id), *removable->ParrentConteiner.Get(), at);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(&normal);
    auto& collider = object.AddComponent<CircleCollider2D>();
    collider.SetEnabled(false);
    auto& body = object.AddComponent<Rigidbody2D>();
    auto& drag = object.AddComponent<ESubDragComponent>();
    drag._foreceBody = {0, 100};
    drag.ItemModels = {id, &sprite, &broken, &collider, &body, &object, {}};
    removable->ItemSettings.emplace_back(&drag);
    // The outline has the part's local position under its own container, and is itself inactive
    // besides its container being so.
    groups->BrokenPartsModelElement.ChildElements.push_back(
        {id, &Child(Engine(), "Outline_" + std::to_string(id), *groups->BrokenPartsModelElement.ParentObject.Get(), at,
                    false)});
    // With wheelsLast and five parts, ids 3 and 4 are wheels. With one or two parts all of them
    // are, since the bound is then zero or less.
    bool wheel = options.wheelsLast && id >= options.parts - 2;
    GameObject& spot =
        Child(Engine(), "Spot_" + std::to_string(id), *items->ParrentConteiner.Get(), at + Vec3{0, 20, 0});
    // The spot keeps the part's x and lies 20 higher: id 1 has its part at (12, 0) and its spot at
    // (12, 20).
    items->ItemSettings.push_back({id, wheel ? EntityElementType::wheel : EntityElementType::light, &icon, &spot});
}

void PuzzleBench::BuildStation(const Options& options) {
    GameObject& root = Engine().CreateGameObject("Station");
    station = &root.AddComponent<CountingStation>();
    station->Model = car;
    auto& registry = root.AddComponent<ModuleComponentProvider>();
    // Registry and station point at each other, so both links have to be set.
    registry._module = station;
    station->ComponentProvider = &registry;

    GameObject& pullHost = Child(Engine(), "RemovableItem", root);
    pull = &pullHost.AddComponent<RemovableItemComponent>();
    pull->_maxRemovableComponent = options.maxRemovable;
    auto& pullParts = pullHost.AddComponent<SubModuleProvider>();
    pull->_subProvider = &pullParts;
    AddPart<SubComponentSpriteRemove>(pullHost, pullParts, options.brokenLook);

    GameObject& fitHost = Child(Engine(), "SettingItemPoint", root);
    fit = &fitHost.AddComponent<SettingItemPointComponent>();
    auto& fitParts = fitHost.AddComponent<SubModuleProvider>();
    fit->_subProvider = &fitParts;
    // BuildShelf writes into fit and registers its parts in fitParts, so both must exist by now.
    BuildShelf(options, fitHost, fitParts);
    registry.Components = {pull, fit};
}

// The shelf's behaviour parts sit on the host, not on the shelf object, which starts inactive.
void PuzzleBench::BuildShelf(const Options& options, GameObject& host, SubModuleProvider& parts) {
    GameObject& shelf = Child(Engine(), "Shelf", host, {}, false);
    fit->_gridDraggElement = &shelf;
    GameObject& content = Child(Engine(), "Content", shelf, {40, 0, 0});
    auto& slide = AddPart<SubMoveDraggableGridLine>(host, parts, options.slide);
    slide._lineContent = &content.GetTransform();
    // Repeats the local position Content was created with; change the two together. The move
    // position lies 10 to the left of it.
    slide._startPosition = {40, 0, 0};
    slide._movePosition = {30, 0, 0};
    slide._moveSpeed = 0.5f;
    AddPart<SubPositionComponent>(host, parts)._offset = {0, -3, 0};
    AddPart<SubReSizeItemGridLineComponent>(host, parts);
    AddPart<SubShiftGridLineComponent>(host, parts)._centerPos = {0, -3, 0};
    GameObject& slots = Child(Engine(), "Slots", content, {0, 3, 0});
    for (int i = 0; i < options.parts; ++i) {
        // Slots start inactive at one common position and get no part id here.
        GameObject& object = Child(Engine(), "Slot_" + std::to_string(i), slots, {}, false);
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.SetSize({2, 2});
        auto& iconRenderer = Child(Engine(), "Icon", object).AddComponent<SpriteRenderer>();
        auto& slot = object.AddComponent<SubPuzzleDragableComponent>();
        // A slot knows the shared provider but is not listed among its components; it goes into
        // fit's own slot list instead.
        slot._subProvider = &parts;
        slot._itemModel.Icons = &iconRenderer;
        slot._itemModel.Collider = &collider;
        slot._itemModel.ScaleModiffer = {0.5f, 0.5f, 1};
        fit->_subComponent.emplace_back(&slot);
    }
}

void PuzzleBench::Initialize() {
    station->ComponentProvider->Initialize();
}

// Moves the part by an offset in world space. The position is read after the press, so a shift
// made by the press handler is kept. No drag callback is sent between press and release.
void PuzzleBench::Pull(int id, Vec3 by) {
    ESubDragComponent& part = Part(id);
    part.OnPointerDown(finger);
    part.GetTransform().SetPosition(part.GetTransform().Position() + by);
    part.OnPointerUp(finger);
}

// Unlike Pull, takes the world position to end at rather than an offset, so where the slot stood
// before does not matter.
void PuzzleBench::DropSlot(int id, Vec3 at) {
    SubPuzzleDragableComponent& slot = Slot(id);
    slot.OnPointerDown(finger);
    slot.GetTransform().SetPosition(at);
    slot.OnPointerUp(finger);
}

}  // namespace testing_support
