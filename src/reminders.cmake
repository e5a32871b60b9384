# Sources of this feature: target_sources(pawlet_core PRIVATE …)
target_sources(pawlet_core PRIVATE
    core/notification_manager.cpp core/notification_manager.h
    core/reminder_due.cpp core/reminder_due.h
    core/scheduler_isolate.cpp core/scheduler_isolate.h
    core/scheduler_message.cpp core/scheduler_message.h
    core/scheduler_message_handler.cpp core/scheduler_message_handler.h
    core/scheduler_worker.cpp core/scheduler_worker.h
    platform/notifications.h
)
# Desktop notifications: the OS's own service behind platform/notifications.h.
if(WIN32)
    target_sources(pawlet_core PRIVATE
        platform/windows/notifications_tray.cpp platform/windows/notifications_tray.h)
else()
    find_package(QCoro6 REQUIRED COMPONENTS DBus)
    target_sources(pawlet_core PRIVATE
        platform/linux/notifications_freedesktop.cpp platform/linux/notifications_freedesktop.h)
    target_link_libraries(pawlet_core PUBLIC QCoro6::DBus)
endif()
# The reminders page.
target_sources(pawlet_core PRIVATE ui/reminders_page_state.cpp ui/reminders_page_state.h)
list(APPEND PAWLET_QML_FILES
    ui/qml/RemindersPage.qml
    ui/qml/ReminderDialog.qml
    ui/qml/ReminderCard.qml
    ui/qml/controls/DatePickerPopup.qml
    ui/qml/controls/TimePickerPopup.qml
)
