#pragma once

#include <string>

namespace game {

// A digit the parental gate may ask for: the digit to tap and its name as a word, shown in the task.
struct ParentNumberModel {
    int Index = 0;
    std::string Name;
};

}  // namespace game
