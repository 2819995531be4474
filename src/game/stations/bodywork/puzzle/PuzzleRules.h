#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules the part puzzle relies on, each broken one named in a line. A car without ERemovableDragComponent has
// no puzzle and breaks none. A car with one has at least one removable part; removable part i, new part i and
// outline child i stand for part i, each id being i; every listed broken id is below the part count; the new parts
// end with the two wheels, if any are wheels (each takes the other's spot as its second); the removable look has
// the four child elements the car move reads.
std::vector<std::string> CheckPuzzleCar(engine::GameObject& car);

// A station template of the puzzle: it chooses at least one part, and its shelf holds a slot for each of `parts`,
// each a draggable slot with its icon and collider.
std::vector<std::string> CheckPuzzleStation(engine::GameObject& station, int parts);

// The number of removable parts of a car (0 without a puzzle).
int PuzzlePartsOf(engine::GameObject& car);

}  // namespace game
