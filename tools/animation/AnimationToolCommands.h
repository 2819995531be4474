#pragma once

#include <iosfwd>

namespace game {

// The command line of the animation tools:
//
//   animation-tools [--root DIR] [--settings FILE] [--event-config FILE] [--data-dir DIR] COMMAND
//     enum SKELETON.json --kind animations|skin-types|skin-names --name NAME
//     events SKELETON.json --name NAME [--force]
//     event-providers add NAME | event-providers list
//     compressed add PATH [--format-ios N] [--format-android N] [--quality-ios N] [--quality-android N]
//                         [--max-size N] [--use]
//     compressed remove PATH
//
// Generated files go to the folder the settings give for their kind, under the project root (default: the
// current folder); a folder that leaves the root is refused. An event table that exists is kept (tables are edited
// by hand once generated) unless --force is given. The settings default to
// tools/animation/SettingsPluginSpine.json and tools/animation/EventProviderConfig.json under the root.
// Exit status: 0 on success, 2 for a bad command line, unreadable input, a kept event table or a failed generation
// or write.
class AnimationToolCommands {
public:
    static int Run(int argc, const char* const* argv, std::ostream& out);
};

}  // namespace game
