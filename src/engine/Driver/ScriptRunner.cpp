/*
 * Turns parsed commands into driver calls, one at a time in script order, with an empty string
 * meaning success at every level. Execute switches on the op and returns the problem text. Run
 * puts the file name and the command's line in front of that text and stops there. Paths are
 * looked up when their command runs, so they may name objects that an earlier command brought up.
 */
#include "engine/Driver/ScriptRunner.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Ui/Text.h"

namespace engine {

ScriptResult ScriptRunner::Run(const Script& script) {
    for (const ScriptCommand& cmd : script.Commands()) {
        std::string problem = Execute(cmd);
        if (!problem.empty()) return {false, script.FileName() + ":" + std::to_string(cmd.line) + ": " + problem};
        // A kill that succeeded ends the script with an ok result even when the driver's Kill
        // returns; one that failed has already left through the line above.
        if (cmd.op == ScriptOp::Kill) break;
    }
    return {};
}

// On failure out is set to null, so callers test the returned text before they use it.
std::string ScriptRunner::Resolve(const std::string& path, GameObject*& out) {
    out = _driver.Find(path);
    return out ? std::string{} : _driver.DescribeMissing(path);
}

std::string ScriptRunner::SetClock(double seconds) {
    // SetClock, Kill and Screenshot may be unset in the driver and are tested before the call. A
    // missing clock or kill fails the script, a missing screenshot only logs a warning.
    if (!_driver.SetClock) return "set-clock needs a clock that can be set (--clock FILE)";
    return _driver.SetClock(seconds) ? std::string{} : "set-clock failed";
}

std::string ScriptRunner::Kill() {
    if (!_driver.Kill) return "kill is not available here";
    _driver.Kill();
    return {};
}

std::string ScriptRunner::ExpectText(const ScriptCommand& cmd) {
    GameObject* go = nullptr;
    if (std::string problem = Resolve(cmd.path, go); !problem.empty()) return problem;
    const Text* text = go->GetComponentInChildren<Text>();
    if (!text) return "expect-text failed: '" + cmd.path + "' shows no text";
    // A case-sensitive substring match: "12" is found in "Score: 120". Only the one Text found
    // above is compared.
    if (text->GetText().find(cmd.text) == std::string::npos) {
        return "expect-text failed: '" + cmd.path + "' shows \"" + text->GetText() + "\", not \"" + cmd.text + "\"";
    }
    return {};
}

std::string ScriptRunner::Execute(const ScriptCommand& cmd) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::string problem;
    switch (cmd.op) {
        case ScriptOp::Wait:
            _driver.Wait(cmd.seconds);
            break;
        case ScriptOp::Tap:
            if (!(problem = Resolve(cmd.path, a)).empty()) return problem;
            _driver.TapScreen(_driver.ScreenPointOf(*a));
            break;
        case ScriptOp::TapAt:
            _driver.Tap(Vec3{cmd.from, 0});
            break;
        case ScriptOp::Drag:
            if (!(problem = Resolve(cmd.path, a)).empty()) return problem;
            // Both ends are resolved before the finger goes down, so a missing target leaves no
            // half-done drag.
            if (!(problem = Resolve(cmd.target, b)).empty()) return problem;
            _driver.DragScreen(_driver.ScreenPointOf(*a), _driver.ScreenPointOf(*b), cmd.seconds);
            break;
        case ScriptOp::DragAt:
            _driver.Drag(Vec3{cmd.from, 0}, Vec3{cmd.to, 0}, cmd.seconds);
            break;
        case ScriptOp::DragPath:
            // The driver writes its reason into problem, which is read only when it returns false.
            if (!_driver.DragPath(cmd.stops, cmd.seconds, cmd.hold, &problem)) return problem;
            break;
        case ScriptOp::Hold:
            // The object itself is not used here: HoldObject gets the path, and this lookup only
            // supplies the error for a missing one.
            if (!(problem = Resolve(cmd.path, a)).empty()) return problem;
            _driver.HoldObject(cmd.path, cmd.seconds);
            break;
        case ScriptOp::HoldAt:
            _driver.Hold(Vec3{cmd.from, 0}, cmd.seconds);
            break;
        case ScriptOp::Key:
            _driver.PressKey(cmd.key);
            break;
        case ScriptOp::Pause:
            _driver.Pause(true);
            break;
        case ScriptOp::Resume:
            _driver.Pause(false);
            break;
        case ScriptOp::ExpectLog:
            if (!_log.Contains(cmd.text)) return "expect-log failed: no log line contains \"" + cmd.text + "\"";
            break;
        case ScriptOp::ExpectNoLog:
            if (_log.Contains(cmd.text)) return "expect-no-log failed: a log line contains \"" + cmd.text + "\"";
            break;
        case ScriptOp::Screenshot:
            if (!_driver.Screenshot) {
                Log::Warning("screenshot is not available");
            } else if (!_driver.Screenshot(cmd.text)) {
                return "screenshot to " + cmd.text + " failed";
            }
            break;
        case ScriptOp::SetClock:
            return SetClock(cmd.seconds);
        case ScriptOp::Kill:
            return Kill();
        case ScriptOp::ExpectText:
            return ExpectText(cmd);
    }
    return {};
}

}  // namespace engine
