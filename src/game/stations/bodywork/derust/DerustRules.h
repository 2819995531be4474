#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ERustPointCalculatorComponent;

// What a built car template must hold for the grinder's task: rust positions on its body (an
// ERustPointCalculatorComponent listed in its EntityCProvider, its body renderer set, at least one position), and
// a body whose sorting order, and its upper layers' (one above), lie outside the derust mask's range 20 to 100, so
// that a derust mask left on the car cannot show through a later paint layer. One line per broken rule,
// "<car>: <field>: <rule>"; empty when sound.
std::vector<std::string> CheckDerustCar(engine::GameObject& car);

// What a built station template under `station` must meet against the cars' rust positions: no more rust microbes
// than the car with the fewest stains has, and a corrosion lift whose DownUp end ends its step and whose last step
// has exactly one ender (UseCompliteUp, or UseCompliteLoad with the loading screen on), with settings for its Up
// and DownUp moves and no move listed twice. One line per broken rule, "<object path>: <field>: <rule>".
std::vector<std::string> CheckDerustStation(engine::GameObject& station,
                                            const std::vector<const ERustPointCalculatorComponent*>& cars);

}  // namespace game
