/*
 * Turns the generated animation and skin enums into lists of strings, so that code holding only a
 * skeleton's name can look up the names the game knows for it. Names expands one enum,
 * AllSkeletonNames keeps the table of all the skeletons, and SkeletonNamesOf searches that table.
 * The table is built on first use and never changes afterwards, so the references and pointers
 * handed out stay valid until the program's static objects are destroyed.
 */
#include "SkeletonNames.h"

#include "engine/Core/EnumNames.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Bolts_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Chest_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Ikons_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/M_DerustMicrobesSkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/M_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbe_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbs_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Tutorial_Hand_002_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Wheel_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/imported_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/insects_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/s_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Ikons_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Ikons_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/M_MicrobeSkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/M_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbe_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbe_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/imported_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/imported_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinType.h"

namespace validator {

namespace {

using namespace SpineCustom::Enum;

// Lists the names of E in the order EnumValues gives its values. E appears in no parameter, so the
// caller has to spell it out, as in Names<Cat_SkeletonData>().
template <class E>
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (E value : engine::EnumValues<E>()) out.push_back(engine::EnumName(value));
    return out;
}

}  // namespace

// Holds one row per skeleton: two strings, then the animation names, the skin type names and the
// skin name names. Fields are filled by position, and the last two lists have the same type, so
// swapping them would still compile. Seven rows have skin lists; the others leave both empty,
// which means that no skin enum is given for the skeleton, not that a lookup failed.
const std::vector<SkeletonNames>& AllSkeletonNames() {
    // A new skeleton needs its enum headers included above and a row here; nothing is discovered
    // by itself. Take the enum names from the headers rather than from the pattern of the other
    // rows: the M row gets its skin names from M_MicrobeSkeletonDataSkinName, and
    // M_DerustMicrobesSkeletonData has no underscore before its ending.
    static const std::vector<SkeletonNames> all = {
        {"Bolts", "Bolts_SkeletonData", Names<Bolts_SkeletonData>(), {}, {}},
        {"Car_1", "Car_1_SkeletonData", Names<Car_1_SkeletonData>(), Names<Car_1_SkeletonDataSkinType>(),
         Names<Car_1_SkeletonDataSkinName>()},
        {"Cat", "Cat_SkeletonData", Names<Cat_SkeletonData>(), {}, {}},
        {"Chest", "Chest_SkeletonData", Names<Chest_SkeletonData>(), {}, {}},
        {"Hand_Cat", "Hand_Cat_SkeletonData", Names<Hand_Cat_SkeletonData>(), {}, {}},
        {"Ikons", "Ikons_SkeletonData", Names<Ikons_SkeletonData>(), Names<Ikons_SkeletonDataSkinType>(),
         Names<Ikons_SkeletonDataSkinName>()},
        {"imported", "imported_SkeletonData", Names<imported_SkeletonData>(), Names<imported_SkeletonDataSkinType>(),
         Names<imported_SkeletonDataSkinName>()},
        {"insects", "insects_SkeletonData", Names<insects_SkeletonData>(), Names<insects_SkeletonDataSkinType>(),
         Names<insects_SkeletonDataSkinName>()},
        {"M", "M_SkeletonData", Names<M_SkeletonData>(), Names<M_SkeletonDataSkinType>(),
         Names<M_MicrobeSkeletonDataSkinName>()},
        {"M_DerustMicrobes", "M_DerustMicrobesSkeletonData", Names<M_DerustMicrobesSkeletonData>(), {}, {}},
        {"Microbe", "Microbe_SkeletonData", Names<Microbe_SkeletonData>(), Names<Microbe_SkeletonDataSkinType>(),
         Names<Microbe_SkeletonDataSkinName>()},
        {"Microbs", "Microbs_SkeletonData", Names<Microbs_SkeletonData>(), Names<Microbs_SkeletonDataSkinType>(),
         Names<Microbs_SkeletonDataSkinName>()},
        {"s", "s_SkeletonData", Names<s_SkeletonData>(), {}, {}},
        {"Tutorial_Hand_002", "Tutorial_Hand_002_SkeletonData", Names<Tutorial_Hand_002_SkeletonData>(), {}, {}},
        {"Wheel", "Wheel_SkeletonData", Names<Wheel_SkeletonData>(), {}, {}},
    };
    return all;
}

// Searches the rows in order, which is cheap enough for a table of fifteen. The result points into
// the shared table, so the caller must not delete it.
const SkeletonNames* SkeletonNamesOf(const std::string& file) {
    for (const SkeletonNames& names : AllSkeletonNames()) {
        // The whole string has to match, case included: a folder or an extension in `file` makes
        // the lookup miss, and "Microbe" does not find the row of "Microbs".
        if (names.file == file) return &names;
    }
    // Null means the skeleton has no row, which differs from a row with empty skin lists; callers
    // have to test for it before reading any names.
    return nullptr;
}

}  // namespace validator
