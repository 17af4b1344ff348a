# cmake -DLAYOUT=... -DFROM=... -DTO=... -P copy_layout.cmake: copies the files LAYOUT lists (one path
# a line, relative to the program folder) from the program folder FROM into TO, leaving the program
# and anything else in FROM behind.
file(STRINGS ${LAYOUT} files)
foreach(file IN LISTS files)
  get_filename_component(folder ${TO}/${file} DIRECTORY)
  file(COPY ${FROM}/${file} DESTINATION ${folder})
endforeach()
