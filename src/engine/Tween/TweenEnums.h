#pragma once

namespace engine {

// How a looping tween or sequence plays its next loop.
enum class LoopType : int {
    Restart = 0,      // every loop starts again from the values captured at the first pass
    Yoyo = 1,         // every second loop is the forward loop played in reverse time
    Incremental = 2,  // every loop is shifted by (end - start); on a sequence it acts as Restart
};

// How a rotation tween reaches an absolute target (a relative rotation is always numeric).
enum class RotateMode : int {
    Shortest = 0,   // per axis, the difference is wrapped to (-180, 180]
    Beyond360 = 1,  // numeric, from the captured angle (read back in [0, 360)) to the given value
};

}  // namespace engine
