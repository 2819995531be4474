#pragma once

#include <array>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"

namespace game {

// The engine sounds of one car type: driving (looped), engine stop, engine start, idle and reversing.
struct CarEngineSounds {
    AudioKey goes, stopMotor, startMotor, idle, goesBack;
};

// The sounds of a car type; null for a value that is no car type (None). The pointer lives for the program.
inline const CarEngineSounds* CarEngineSoundsOf(EntitySelectType type) {
    using enum AudioKey;
    // Indexed by car type. The passenger car drives with the engine-station copy of the taxi idle.
    static constexpr std::array<CarEngineSounds, 5> kSounds{{
        {idle_taxi_Engine, SUV_Engine_Stop_2_Arrival, Car_Engine_Start_2_Depart, idle_taxi_Depart,
         Car_Engine_REV_1_Depart},
        {idle_bus_Arrival, Car_Engine_Stop_Arrival, start_bus_Depart, idle_bus_Depart, Car_Engine_REV_4_Depart},
        {MonsterTruck_idle_Arrival, Car_Engine_Stop_9_Arrival, MonsterTruck_startup_Depart, MonsterTruck_idle_Depart,
         Car_Engine_REV_5_Depart},
        {Truck_Engine_Loop_3_Arrival, SUV_Engine_Stop_1_Arrival, Truck_Engine_Start_4_Depart,
         Truck_Engine_Loop_3_Depart, Car_Engine_REV_4_Depart},
        {ATV_Engine_Loop_3_Arrival, SUV_Engine_Stop_3_Arrival, Car_Engine_Start_9_Depart, ATV_Engine_Loop_3_Depart,
         Car_Engine_REV_9_Depart},
    }};
    auto index = static_cast<size_t>(type);
    return index < kSounds.size() ? &kSounds[index] : nullptr;
}

}  // namespace game
