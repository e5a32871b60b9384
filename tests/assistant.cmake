# The Gemini client against the fake server, and the AI settings section.
set(ai_fake_server support/ai_test_helpers.h support/keyring.h)
pawlet_test(tst_sse_parser LABEL unit SOURCES unit/tst_sse_parser.cpp LINKS pawlet_assistant)
pawlet_test(tst_sse_event_json LABEL unit SOURCES unit/tst_sse_event_json.cpp LINKS pawlet_assistant)
pawlet_test(tst_fake_openai_server LABEL unit SOURCES unit/tst_fake_openai_server.cpp LINKS pawlet_fake_openai)
pawlet_test(tst_connection_test LABEL integration SOURCES integration/tst_connection_test.cpp ${ai_fake_server}
    LINKS pawlet_assistant pawlet_fake_gemini)
pawlet_test(tst_api_service LABEL integration SOURCES integration/tst_api_service.cpp ${ai_fake_server}
    LINKS pawlet_assistant pawlet_fake_gemini DEPENDS tst_connection_test)
pawlet_test(tst_api_no_keyring LABEL integration SOURCES integration/tst_api_no_keyring.cpp ${ai_fake_server}
    LINKS pawlet_assistant pawlet_fake_gemini WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh)
pawlet_test(tst_ai_settings_section LABEL integration SOURCES integration/tst_ai_settings_section.cpp support/keyring.h
    support/temp_store.h LINKS pawlet_assistant)
add_test(NAME tst_ai_settings_section_no_keyring
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh $<TARGET_FILE:tst_ai_settings_section> failedSaveIsReported)
set_tests_properties(tst_ai_settings_section_no_keyring PROPERTIES
    LABELS integration TIMEOUT 60 RESOURCE_LOCK session ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PAWLET_EMPTY_BUS=1")
pawlet_test(tst_ai_settings LABEL e2e SOURCES e2e/tst_ai_settings.cpp support/pawlet_process.h
    LINKS pawlet_common pawlet_fake_gemini DEPENDS pawlet)
pawlet_test(tst_chat_session LABEL unit SOURCES unit/tst_chat_session.cpp support/temp_store.h LINKS pawlet_assistant)
pawlet_test(tst_chat LABEL e2e SOURCES e2e/tst_chat.cpp support/pawlet_process.h support/chat_driver.h
    LINKS pawlet_assistant pawlet_config pawlet_fake_gemini DEPENDS pawlet)
pawlet_test(tst_markdown_blocks LABEL unit SOURCES unit/tst_markdown_blocks.cpp LINKS pawlet_assistant)
pawlet_test(tst_chat_offline LABEL e2e SOURCES e2e/tst_chat_offline.cpp support/pawlet_process.h support/chat_driver.h
    LINKS pawlet_assistant pawlet_common pawlet_config pawlet_fake_openai DEPENDS pawlet
    WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-network-manager.sh)
pawlet_test(tst_capture_file LABEL unit SOURCES unit/tst_capture_file.cpp LINKS pawlet_assistant)
pawlet_test(tst_capture_flow LABEL unit SOURCES unit/tst_capture_flow.cpp LINKS pawlet_assistant)
pawlet_test(tst_capture LABEL e2e SOURCES e2e/tst_capture.cpp support/pawlet_process.h
    LINKS pawlet_assistant pawlet_fake_gemini DEPENDS pawlet)
# Wayland sessions: screenshots through a stand-in portal on the test's bus.
pawlet_test(tst_screen_portal LABEL integration SOURCES integration/tst_screen_portal.cpp support/portal_bus.h LINKS pawlet_platform
    Qt6::DBus)
# What an answer may do: no resource fetched, links only on a click and only for the web and mail.
pawlet_test(tst_answer_links LABEL unit SOURCES unit/tst_answer_links.cpp LINKS pawlet_assistant)
pawlet_test(tst_answer_document LABEL unit SOURCES unit/tst_answer_document.cpp LINKS pawlet_assistant)
pawlet_test(tst_answer_block LABEL unit SOURCES unit/tst_answer_block.cpp LINKS pawlet_assistant)
# OpenAI-compatible servers: addresses, where a key may go, the body, refusals and model lists.
pawlet_test(tst_openai_request LABEL unit SOURCES unit/tst_openai_request.cpp LINKS pawlet_assistant)
pawlet_test(tst_openai_chat LABEL integration SOURCES integration/tst_openai_chat.cpp ${ai_fake_server} support/temp_store.h
    LINKS pawlet_assistant pawlet_fake_gemini pawlet_fake_openai)
pawlet_test(tst_local_model LABEL e2e SOURCES e2e/tst_local_model.cpp support/pawlet_process.h support/chat_driver.h
    LINKS pawlet_assistant pawlet_config pawlet_fake_gemini pawlet_fake_openai DEPENDS pawlet)
pawlet_test(tst_openai_event_json LABEL unit SOURCES unit/tst_openai_event_json.cpp LINKS pawlet_assistant)
pawlet_test(tst_openai_stream LABEL unit SOURCES unit/tst_openai_stream.cpp LINKS pawlet_assistant)
# Reminders the model proposes: its arguments read, the time it is told, and the cards in the program.
pawlet_test(tst_reminder_proposal LABEL unit SOURCES unit/tst_reminder_proposal.cpp LINKS pawlet_assistant)
pawlet_test(tst_proposed_reminders LABEL e2e SOURCES e2e/tst_proposed_reminders.cpp support/chat_driver.h
    support/atspi_control.h
    LINKS pawlet_assistant pawlet_reminders pawlet_config pawlet_fake_gemini pawlet_fake_openai DEPENDS pawlet)
