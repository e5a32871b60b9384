# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
set(ai_fake_server support/fake_gemini_server.cpp support/fake_gemini_server.h support/ai_test_helpers.h support/keyring.h)
pawlet_test(tst_sse_parser LABEL unit SOURCES unit/tst_sse_parser.cpp)
pawlet_test(tst_connection_test LABEL integration SOURCES integration/tst_connection_test.cpp ${ai_fake_server})
pawlet_test(tst_api_service LABEL integration SOURCES integration/tst_api_service.cpp ${ai_fake_server}
    DEPENDS tst_connection_test)
pawlet_test(tst_api_no_keyring LABEL integration SOURCES integration/tst_api_no_keyring.cpp ${ai_fake_server}
    WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh)
pawlet_test(tst_sse_event_json LABEL unit SOURCES unit/tst_sse_event_json.cpp)
