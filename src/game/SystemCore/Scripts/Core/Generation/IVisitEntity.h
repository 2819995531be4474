#pragma once

namespace game {

class AbstractEntityModel;

// What the generation needs of the system that runs the visits: the car of the running visit. The module system
// implements it (its Model).
class IVisitEntity {
public:
    virtual ~IVisitEntity() = default;
    // Null between visits. Valid within the current call.
    virtual AbstractEntityModel* VisitEntity() const = 0;
};

}  // namespace game
