# Audio checks: the effects read back as WAV and decoded from Ogg Vorbis, and the music module
# loaded and played with DUMB from each tune's order, with the share of its energy in each band;
# module_render renders a tune for listening and prints the same figures.

add_executable(audio_effects_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_effects_test.cpp)
target_compile_definitions(audio_effects_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(audio_effects_test PRIVATE quarvel::vorbis GTest::gtest_main)
add_dependencies(audio_effects_test sounds)
gtest_discover_tests(audio_effects_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)

add_library(module_tune_round STATIC ${CMAKE_CURRENT_SOURCE_DIR}/module_tune_round.cpp)
target_include_directories(module_tune_round PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(module_tune_round PUBLIC quarvel::dumb m)

add_library(band_energy STATIC ${CMAKE_CURRENT_SOURCE_DIR}/band_energy.cpp)
target_include_directories(band_energy PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(module_render ${CMAKE_CURRENT_SOURCE_DIR}/module_render.cpp)
target_link_libraries(module_render PRIVATE module_tune_round band_energy)

add_executable(audio_module_test ${CMAKE_CURRENT_SOURCE_DIR}/audio_module_test.cpp)
target_compile_definitions(audio_module_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(audio_module_test PRIVATE module_tune_round band_energy GTest::gtest_main)
add_dependencies(audio_module_test music)
gtest_discover_tests(audio_module_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)

add_executable(band_energy_test ${CMAKE_CURRENT_SOURCE_DIR}/band_energy_test.cpp)
target_link_libraries(band_energy_test PRIVATE band_energy GTest::gtest_main)
gtest_discover_tests(band_energy_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)
