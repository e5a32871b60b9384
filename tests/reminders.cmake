# Reminders: due rules, the worker, notifications, the page.
pawlet_test(tst_reminder_due LABEL unit SOURCES unit/tst_reminder_due.cpp LINKS pawlet_reminders)
pawlet_test(tst_quiet_hours LABEL unit SOURCES unit/tst_quiet_hours.cpp LINKS pawlet_reminders)
pawlet_test(tst_quiet_hours_section LABEL unit SOURCES unit/tst_quiet_hours_section.cpp support/temp_store.h
    LINKS pawlet_reminders)
pawlet_test(tst_reminder_writes LABEL unit SOURCES unit/tst_reminder_writes.cpp support/temp_store.h
    LINKS pawlet_reminders)
pawlet_test(tst_reminder_worker LABEL unit
    SOURCES unit/tst_reminder_worker.cpp support/stdout_capture.h support/temp_store.h LINKS pawlet_reminders)
pawlet_test(tst_reminder_alerts LABEL unit
    SOURCES unit/tst_reminder_alerts.cpp support/stdout_capture.h support/temp_store.h LINKS pawlet_reminders)
# With the pet's reaction wired in as the program does.
pawlet_test(tst_notifications LABEL integration SOURCES integration/tst_notifications.cpp support/temp_store.h
    support/notification_daemon.h support/portal_bus.h
    LINKS pawlet_reminders pawlet_pet pawlet_platform Qt6::DBus)
pawlet_test(tst_notification_no_service LABEL integration
    SOURCES integration/tst_notification_no_service.cpp support/stdout_capture.h LINKS pawlet_reminders pawlet_pet
    WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh)
pawlet_test(tst_reminder_list_model LABEL unit SOURCES unit/tst_reminder_list_model.cpp support/model_log.h
    LINKS pawlet_reminders)
pawlet_test(tst_reminders_page LABEL unit SOURCES unit/tst_reminders_page.cpp support/model_log.h
    support/temp_store.h LINKS pawlet_reminders)
pawlet_test(tst_reminder_draft LABEL unit SOURCES unit/tst_reminder_draft.cpp LINKS pawlet_reminders)
pawlet_test(tst_calendar_month LABEL unit SOURCES unit/tst_calendar_month.cpp LINKS pawlet_reminders)
pawlet_test(tst_reminders LABEL e2e SOURCES e2e/tst_reminders.cpp support/pawlet_process.h support/screen_pixels.h
    support/notification_daemon.h
    LINKS pawlet_reminders pawlet_config pawlet_common Qt6::DBus DEPENDS pawlet)
# Quiet hours are waited out in real time: up to a minute and a half.
set_tests_properties(tst_reminders PROPERTIES TIMEOUT 360)
