# Audio checks: the effects read back as WAV and decoded from Ogg Vorbis, and the music module
# loaded and played with DUMB from each tune's order; module_render renders a tune for listening.

add_executable(audio_effects_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_effects_test.cpp)
target_compile_definitions(audio_effects_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(audio_effects_test PRIVATE PkgConfig::QV_VORBIS GTest::gtest_main)
add_dependencies(audio_effects_test sounds)
gtest_discover_tests(audio_effects_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)

add_library(module_tune_round STATIC ${CMAKE_CURRENT_SOURCE_DIR}/module_tune_round.cpp)
target_include_directories(module_tune_round PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(module_tune_round PUBLIC quarvel_dumb m)

add_executable(module_render ${CMAKE_CURRENT_SOURCE_DIR}/module_render.cpp)
target_link_libraries(module_render PRIVATE module_tune_round)

add_executable(audio_module_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_module_test.cpp)
target_compile_definitions(audio_module_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(audio_module_test PRIVATE module_tune_round GTest::gtest_main)
add_dependencies(audio_module_test music)
gtest_discover_tests(audio_module_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)
