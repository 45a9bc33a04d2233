# The libFuzzer target for the settings reader; needs clang. Included from fuzz/CMakeLists.txt. Run: settings_fuzzer fuzz/corpus/settings (new finds are added there).
add_executable(settings_fuzzer ${CMAKE_CURRENT_LIST_DIR}/settings_fuzzer.cpp)
target_compile_options(settings_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_options(settings_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_libraries(settings_fuzzer PRIVATE quillbox_core)
quillbox_sees(settings_fuzzer core)
