/*
 * Numbers the stations and visit steps. Scanning targets carry one of these to say which station
 * repairs them, and a car's setter compares them with its broken stations to choose dirt,
 * corrosion and window looks.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class ModuleType : int {
    WashModule = 0,
    PuzzleModule = 1,
    ScanningModule = 2,
    GarageModule = 3,
    WindShieldModule = 4,
    WashRadiatorModule = 5,
    DerustModule = 6,
    PaintModule = 7,
    EliminationCorrosionModule = 8,
    EngineModule = 9,
    RemoveModule = 10,
    ClientDeparture = 11,
    ClientArrival = 12,
    InflatingModule = 13,
};
ENGINE_ENUM_NAMES(ModuleType, WashModule, PuzzleModule, ScanningModule, GarageModule, WindShieldModule, WashRadiatorModule, DerustModule, PaintModule, EliminationCorrosionModule, EngineModule, RemoveModule, ClientDeparture, ClientArrival, InflatingModule)

}  // namespace game
