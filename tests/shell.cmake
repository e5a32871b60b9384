# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
pawlet_test(tst_animation_state LABEL unit SOURCES unit/tst_animation_state.cpp)
