#pragma once

namespace orsk {

/// The device's vibration motor. A desktop has none, so it counts the requests and stays still.
struct Vibrator {
    int requests = 0;

    void Vibrate() { ++requests; }
};

} // namespace orsk
