# Checks of the pictures, data.dat, resource pictures and help pages that the build lays out, and
# that drawing them again gives the same bytes.
add_test(NAME pictures_valid
         COMMAND ${QUARVEL_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_pictures.py
                 ${QUARVEL_DATA_DIR} ${CMAKE_BINARY_DIR}/resources ${PROJECT_SOURCE_DIR}/tools/pictures)
add_test(NAME pictures_same_bytes_every_run
         COMMAND ${CMAKE_COMMAND} -DPYTHON=${QUARVEL_PYTHON}
                 -DTOOL=${PROJECT_SOURCE_DIR}/tools/pictures/make_pictures.py
                 -DDATA_DIR=${QUARVEL_DATA_DIR} -DRESOURCE_DIR=${CMAKE_BINARY_DIR}/resources
                 -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/pictures_again
                 -P ${CMAKE_CURRENT_LIST_DIR}/pictures_same_bytes.cmake)
set_tests_properties(pictures_valid pictures_same_bytes_every_run PROPERTIES LABELS tools)
