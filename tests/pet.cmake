# The pet window: its logic, and the real window under the test session's X server.
pawlet_test(tst_animation_state LABEL unit SOURCES unit/tst_animation_state.cpp LINKS pawlet_pet)
pawlet_test(tst_pet LABEL unit SOURCES unit/tst_pet.cpp LINKS pawlet_pet)
pawlet_test(tst_pet_window LABEL e2e SOURCES e2e/tst_pet_window.cpp support/pawlet_process.h
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
