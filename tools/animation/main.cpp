/*
 * Hands the command line and standard output to the animation tool's commands.
 */
#include <iostream>

#include "animation/AnimationToolCommands.h"

int main(int argc, char** argv) {
    return game::AnimationToolCommands::Run(argc, argv, std::cout);
}
