# The libFuzzer target for the settings reader; needs clang. Included from the top level, after src/,
# when QUILLBOX_FUZZ is on. Run: settings_fuzzer fuzz/corpus/settings (new finds are added there).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUILLBOX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# The library under test gets the coverage instrumentation the fuzzer steers by.
target_compile_options(quillbox_core PRIVATE -fsanitize=fuzzer-no-link)

add_executable(settings_fuzzer ${CMAKE_CURRENT_LIST_DIR}/settings_fuzzer.cpp)
target_compile_options(settings_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_options(settings_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_libraries(settings_fuzzer PRIVATE quillbox_core)
