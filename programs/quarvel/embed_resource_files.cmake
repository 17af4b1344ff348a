# Writes a C++ file that holds the launcher bitmap and the icon as byte tables, so that they are
# compiled into the program as its resources. Run with -DBITMAP=... -DICON=... -DOUTPUT=...
function(append_bytes variable file out)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  set(${out} "${${out}}extern const unsigned char ${variable}[] = {\n    ${bytes}\n};\nextern const size_t ${variable}Size = ${size};\n" PARENT_SCOPE)
endfunction()

set(text "// Generated from the resource pictures: the launcher bitmap and the icon file.\n#include <cstddef>\n\n")
append_bytes(LauncherBitmapBytes ${BITMAP} text)
append_bytes(GameIconBytes ${ICON} text)
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
