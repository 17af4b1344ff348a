# Rewrites a DLL's import library so that it keeps the stdcall-decorated symbols (Name@N) that callers
# compiled against the header ask for, while the DLL exports the undecorated names (--kill-at).
# cmake -DDEF=<def the link wrote> -DDLL=<dll name> -DIMPLIB=<import library> -DDLLTOOL=<dlltool> -P ...
file(STRINGS ${DEF} lines)
set(decorated "LIBRARY ${DLL}\nEXPORTS\n")
foreach(line IN LISTS lines)
  # "Name = Name@N @1" where the link removed a decoration, "Name @1" where there was none.
  if(line MATCHES "^[ \t]+([^ \t]+)[ \t]*(=[ \t]*([^ \t]+))?")
    if(CMAKE_MATCH_3)
      string(APPEND decorated "  ${CMAKE_MATCH_3}\n")
    else()
      string(APPEND decorated "  ${CMAKE_MATCH_1}\n")
    endif()
  endif()
endforeach()
file(WRITE ${DEF}.decorated ${decorated})
execute_process(COMMAND ${DLLTOOL} --kill-at -d ${DEF}.decorated -D ${DLL} -l ${IMPLIB} COMMAND_ERROR_IS_FATAL ANY)
