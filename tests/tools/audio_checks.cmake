# Audio checks: the effects read back as WAV and decoded from Ogg Vorbis, and the music module
# loaded and played with DUMB from each tune's order.

add_executable(audio_effects_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_effects_test.cpp)
target_compile_definitions(audio_effects_test PRIVATE QUARVEL_GAME_DIR="${QUARVEL_GAME_DIR}")
target_link_libraries(audio_effects_test PRIVATE PkgConfig::QV_VORBIS GTest::gtest_main)
add_dependencies(audio_effects_test sounds)
gtest_discover_tests(audio_effects_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)

add_executable(audio_module_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_module_test.cpp)
target_compile_definitions(audio_module_test PRIVATE QUARVEL_GAME_DIR="${QUARVEL_GAME_DIR}")
target_link_libraries(audio_module_test PRIVATE quarvel_dumb m GTest::gtest_main)
add_dependencies(audio_module_test music)
gtest_discover_tests(audio_module_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)
