// ReportInternalError: the failure text is the box's caption, and its body reads "internal error".
#include "core/platform_ops.h"
#include "display/message_box.h"

int ReportInternalError(const char* message) {
  ShowMessage(message, "internal error");
  return 0;
}
