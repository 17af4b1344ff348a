// ReportInternalError: the failure text is the box's caption, and its body reads "internal error".
#include "engine/display/message_box.h"
#include "game/core/platform_ops.h"

int ReportInternalError(const char* message) {
  ShowMessage(message, "internal error");
  return 0;
}
