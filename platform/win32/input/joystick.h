// Joysticks the multimedia calls have opened, closed again when devices go away (tests detach them).
#pragma once

namespace platform {
void CloseJoysticks();
}
