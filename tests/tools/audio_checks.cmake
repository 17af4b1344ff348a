# Audio checks: the effects read back as WAV and decoded from Ogg Vorbis, and the music module
# loaded and played with DUMB from each tune's order.
find_package(PkgConfig REQUIRED)
pkg_check_modules(AUDIO_CHECK_VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
find_path(AUDIO_CHECK_DUMB_INCLUDE dumb.h REQUIRED)
find_library(AUDIO_CHECK_DUMB_LIBRARY dumb REQUIRED)

add_executable(audio_effects_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_effects_test.cpp)
target_compile_definitions(audio_effects_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(audio_effects_test PRIVATE PkgConfig::AUDIO_CHECK_VORBISFILE GTest::gtest_main)
add_dependencies(audio_effects_test sounds)
gtest_discover_tests(audio_effects_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)

add_executable(audio_module_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_module_test.cpp)
target_compile_definitions(audio_module_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_include_directories(audio_module_test PRIVATE ${AUDIO_CHECK_DUMB_INCLUDE})
target_link_libraries(audio_module_test PRIVATE ${AUDIO_CHECK_DUMB_LIBRARY} m GTest::gtest_main)
add_dependencies(audio_module_test music)
gtest_discover_tests(audio_module_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)
