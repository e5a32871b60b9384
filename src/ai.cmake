# Sources of this feature: target_sources(pawlet_core PRIVATE …)
target_sources(pawlet_core PRIVATE
    ai_assistant/ai_error_text.cpp ai_assistant/ai_error_text.h
    ai_assistant/answer_stream.cpp ai_assistant/answer_stream.h
    ai_assistant/api_service.cpp ai_assistant/api_service.h
    ai_assistant/connection_test.cpp ai_assistant/connection_test.h
    ai_assistant/gemini_body.cpp ai_assistant/gemini_body.h
    ai_assistant/gemini_event_json.cpp ai_assistant/gemini_event_json.h
    ai_assistant/gemini_endpoint.cpp ai_assistant/gemini_endpoint.h
    ai_assistant/http_exchange.cpp ai_assistant/http_exchange.h
    ai_assistant/sse_parser.cpp ai_assistant/sse_parser.h
)
