// Starts SDL's video, event and joystick parts on first use and tells whether a window manager is running.
#pragma once

namespace platform {

// Initialises SDL once (video, events, joysticks); false when no video driver can start.
bool EnsureSdl();
// True when no window manager runs (bare Xvfb) or the test hook says so: the layer then treats its shown
// windows as focused and answers message boxes with OK instead of blocking on a box nobody can click.
bool IsHeadless();

}  // namespace platform
