#pragma once

namespace game {

// What the back button needs of the system that runs the visits: ending the running visit through the
// end-of-visit curtain. The module system implements it.
class IVisitReturn {
public:
    virtual ~IVisitReturn() = default;
    virtual void ReturnComplete() = 0;
};

}  // namespace game
