# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
pawlet_test(tst_animation_state LABEL unit SOURCES unit/tst_animation_state.cpp)
pawlet_test(tst_pet LABEL unit SOURCES unit/tst_pet.cpp)
pawlet_test(tst_pet_window LABEL e2e SOURCES e2e/tst_pet_window.cpp support/pawlet_process.h DEPENDS pawlet)
