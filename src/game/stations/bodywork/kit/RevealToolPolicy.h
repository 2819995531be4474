#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

// What tells one reveal tool's task from another's, beside its scene values.
struct RevealToolPolicy {
    // Plays on the loop source, looping at pitch 1, while the tool is dragged.
    AudioKey Loop = AudioKey::gas_leak_02_loop_1_Derust;
    float LoopVolume = 0.4f;
    // The stored first-time flag, read when the tool has arrived.
    const char* VoicePref = "PaintVoice";
    // The line of the first arrival on the device (it then stores the flag as 1), and the line each later
    // arrival hands the hint paw for its appearances. Both muffle sound and music, at volume 1.
    VoiceKey FirstLine = VoiceKey::murkosh_new_color_tutor;
    VoiceKey LaterLine = VoiceKey::murkosh_new_color;
    // Seconds before a line plays; 0 plays it at once.
    float VoiceDelay = 1;
    // The completion runs at most once between two Initialize calls.
    bool GuardCompletion = false;
    // Clear runs the completion (without ending the step) when it has not run.
    bool CompleteOnClear = false;
};

}  // namespace game
