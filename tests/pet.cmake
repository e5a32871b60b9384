# The pet window: its logic, and the real window under the test session's X server.
pawlet_test(tst_pet_mood LABEL unit SOURCES unit/tst_pet_mood.cpp LINKS pawlet_pet)
pawlet_test(tst_lottie_item LABEL unit SOURCES unit/tst_lottie_item.cpp LINKS pawlet_pet)
pawlet_test(tst_pet LABEL unit SOURCES unit/tst_pet.cpp LINKS pawlet_pet)
pawlet_test(tst_pet_flow_state LABEL unit SOURCES unit/tst_pet_flow_state.cpp LINKS pawlet_pet)
pawlet_test(tst_pet_window LABEL e2e SOURCES e2e/tst_pet_window.cpp support/pawlet_process.h
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
# Custom avatars: drawn as a viewer shows every kind of PNG and JPEG, at the size shown.
pawlet_test(tst_avatar_picture LABEL unit SOURCES unit/tst_avatar_picture.cpp support/png_writer.h
    LINKS pawlet_pet PNG::PNG)
pawlet_test(tst_custom_avatar_section LABEL unit SOURCES unit/tst_custom_avatar_section.cpp support/temp_store.h
    LINKS pawlet_pet)
pawlet_test(tst_custom_avatar LABEL e2e SOURCES e2e/tst_custom_avatar.cpp support/pawlet_process.h
    support/atspi_control.h support/screen_pixels.h LINKS pawlet_config pawlet_common DEPENDS pawlet)
# The default pet's artwork: its moods as named segments of one timeline.
pawlet_test(tst_pet_artwork LABEL unit SOURCES unit/tst_pet_artwork.cpp LINKS rlottie::rlottie Qt6::Gui)
# Naps and full-screen windows, on the harness's desktop; moods told apart by the pet's pixels.
pawlet_test(tst_pet_presence LABEL e2e SOURCES e2e/tst_pet_presence.cpp support/pawlet_process.h
    support/pet_frames.h support/screen_pixels.h support/desktop_session.h support/atspi_control.h
    support/notification_daemon.h
    LINKS pawlet_pet pawlet_reminders pawlet_config pawlet_common pawlet_fake_gemini rlottie::rlottie Qt6::DBus
    DEPENDS pawlet)
# The README's mood sheets (scripts/screenshots): the pet in each mood as rlottie draws it.
add_executable(pet_mood_sheet support/pet_mood_sheet.cpp)
pawlet_test_code(pet_mood_sheet)
target_link_libraries(pet_mood_sheet PRIVATE rlottie::rlottie Qt6::Gui pawlet_test_paths)
target_include_directories(pet_mood_sheet PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
set_target_properties(pet_mood_sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
pawlet_test(tst_pet_presence_settings LABEL unit SOURCES unit/tst_pet_presence_settings.cpp support/temp_store.h
    LINKS pawlet_pet pawlet_platform)
