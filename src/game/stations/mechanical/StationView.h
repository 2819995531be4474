#pragma once

namespace game {

class EModelChangeComponent;
class ESelectChangeModel;

// The car's current look repeated in a station view: item i of the view takes the sprite of the car's default item
// i, and its particle object comes on where the car's item uses particles that are showing.
void MirrorCarLook(const EModelChangeComponent& car, ESelectChangeModel& view);

}  // namespace game
