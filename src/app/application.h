#pragma once

#include "models/pet_config.h"

#include <QCoroTask>
#include <QObject>

// Brings Pawlet up in its fixed order and keeps what start-up learnt.
class Application : public QObject
{
    Q_OBJECT
public:
    // The whole program: returns the process's exit status.
    static int run(int argc, char **argv);

    const PetConfig &startupConfig() const { return m_config; }
    bool onboardingCompleted() const { return m_onboardingCompleted; }
    bool darkMode() const { return m_darkMode; }

signals:
    // Start-up finished every step; the program is running.
    void started();

private:
    QCoro::Task<void> start();
    // A failure the program cannot go on with: told on stderr and in a small
    // window, then the process ends with a non-zero status.
    void stopWithError(const QString &message);

    PetConfig m_config;
    bool m_onboardingCompleted = false;
    bool m_darkMode = true;
};
