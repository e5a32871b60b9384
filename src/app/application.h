#pragma once

#include "pet_config.h"

#include <QCoroTask>
#include <QObject>
#include <optional>

class QQmlApplicationEngine;
class ReminderAlerts;
class SingleInstance;

// Brings Pawlet up in its fixed order and keeps what start-up learnt.
class Application : public QObject
{
    Q_OBJECT
public:
    // The whole program: returns the process's exit status.
    static int run(int argc, char **argv);

private:
    QCoro::Task<void> start();
    // True when this is the only Pawlet on this data; otherwise the running one
    // has been asked to show its pet.
    bool becomeTheOnlyInstance();
    void createWindow();
    void startReminders();
    // The one way the program ends on purpose (tray, menu, `pawlet --quit`):
    // the window goes, the reminder worker finishes its check and stops, and
    // the process ends with status 0.
    void exitCompletely();
    // A failure the program cannot go on with: told on stderr and in a small
    // window, then the process ends with a non-zero status.
    void stopWithError(const QString &message);

    // Held for its whole run: a coroutine whose task is dropped is destroyed mid-way.
    std::optional<QCoro::Task<void>> m_startup;
    PetConfig m_config;
    bool m_onboardingCompleted = false;
    SingleInstance *m_instance = nullptr;
    ReminderAlerts *m_alerts = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
};
