#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules a wash station template must meet so that each of its steps can end, one line per breach (empty when
// all hold), each naming the station, the component and the rule:
// - the root carries a WashStationModule whose component list has no missing entry;
// - every stage lists the parts its start and finish call, and the parts whose callbacks end its step are in use;
// - a stage that counts hits has a share in (0, 1], and so has the windshield water stage's rinsed share; a foam
//   stage a foam scale range above 0; every picture list a stage draws from lists pictures;
// - every microbe part in use brings out at least one microbe, and the body water stage, which waits for the
//   microbes' deaths, has its microbe part in use;
// - the fixed-route body wash lists its move-in; of the body wash only that form lists a
//   SetPositionEntityComponent (on the hub's lift it would move the car away);
// - the on-demand body wash lists a lift with DownUp and Up moves whose ends end the steps (UseCompliteDownUp and
//   UseCompliteUp on) and whose curtain does not (UseCompliteLoad off); the on-demand radiator and windshield
//   washes list a lift whose curtain ends their last step (UseCompliteLoad on).
std::vector<std::string> CheckWashStation(engine::GameObject& station);

}  // namespace game
