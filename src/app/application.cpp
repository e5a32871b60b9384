#include "application.h"

#include "ai_assistant/key_storage.h"
#include "core/storage.h"
#include "core/store_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

int Application::run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pawlet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pawlet AI"));
    QApplication::setApplicationVersion(QStringLiteral(PAWLET_VERSION));
    // The pet hides instead of closing; only the tray's exit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);

    Application application;
    QMetaObject::invokeMethod(&application, [&application] { application.start(); }, Qt::QueuedConnection);
    return QApplication::exec();
}

QCoro::Task<void> Application::start()
{
    try {
        Storage::init();
        m_config = Storage::getConfig();
    } catch (const StoreError &error) {
        stopWithError(error.message());
        co_return;
    }

    // Without a keyring the program stays usable: both flags read as absent.
    const auto onboarding = co_await SecureKeyStorage::hasCompletedOnboarding();
    const auto dark = co_await SecureKeyStorage::isDarkMode();
    m_onboardingCompleted = onboarding.value;
    m_darkMode = dark.value;
    if (onboarding.failed())
        std::fprintf(stderr, "%s; starting with the default settings.\n", qPrintable(onboarding.error));

    emit started();
}

void Application::stopWithError(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Pawlet AI"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(QStringLiteral("Pawlet cannot start"));
    connect(box, &QMessageBox::finished, qApp, [] { QCoreApplication::exit(1); });
    box->show();
}
