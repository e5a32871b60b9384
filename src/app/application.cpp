#include "application.h"

#include "app_actions.h"
#include "app_icon.h"
#include "app_log.h"
#include "chat_reminders.h"
#include "command_line.h"
#include "config_store.h"
#include "display_session.h"
#include "fullscreen_watch.h"
#include "memory_release.h"
#include "notification_service.h"
#include "pet_animation.h"
#include "reminder_alerts.h"
#include "settings_flags.h"
#include "single_instance.h"
#include "storage.h"
#include "store_error.h"
#include "system_setup.h"
#include "termination_request.h"
#include "theme_provider.h"
#include "user_idle.h"
#include "window_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <cstdio>

namespace {

// The software renderer draws a 150 px pet with a third of the memory and half
// the CPU of OpenGL under the usual desktop setups; QT_QUICK_BACKEND still wins.
void chooseRenderer()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::optional<QPoint> storedPosition(const PetConfig &config)
{
    if (!std::isfinite(config.positionX) || !std::isfinite(config.positionY))
        return std::nullopt;
    return QPoint(int(std::lround(config.positionX)), int(std::lround(config.positionY)));
}

} // namespace

Application::Application()
    : m_presence(m_petAnimation, m_window, UserIdle::create(), FullScreenWatch::create()),
      m_hotkeys(GlobalHotkey::create()), m_chat(ChatSession::chosenProviderAnswers())
{
    m_chat.followConnectivity();
    // A reminder proposed in the chat is stored as the reminders page stores one.
    m_chat.setReminderSaver(&ChatReminders::save);
    // The pet talks while an answer streams in, whether or not the chat is open.
    connect(&m_chat, &ChatSession::typingChanged, &m_petAnimation,
            [this] { m_petAnimation.setStreaming(m_chat.typing()); });
    connect(&m_chat, &ChatSession::thinkingChanged, &m_petAnimation,
            [this] { m_petAnimation.setThinking(m_chat.thinking()); });
}

Application::~Application() = default;

int Application::run(int argc, char **argv)
{
    // Every line the program (or Qt) logs is blanked of secrets from the first one on.
    DebugLog::install();
    // Asked for help, the version or to quit a running Pawlet: no display needed.
    if (const std::optional<int> answered = CommandLine::handleEarly(argc, argv))
        return *answered;
    if (const std::optional<QString> refused = DisplaySession::prepare(argc, argv)) {
        std::fprintf(stderr, "%s\n", qPrintable(*refused));
        return 1;
    }
    chooseRenderer();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pawlet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pawlet AI"));
    QApplication::setApplicationVersion(QStringLiteral(PAWLET_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(PAWLET_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    // The user's language where Pawlet has a catalogue for it; English otherwise.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("pawlet"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    // The pet hides instead of closing; only the tray's exit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);
    // Our controls are drawn from the theme on the Basic templates.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (const std::optional<int> answered = CommandLine::handle(QCoreApplication::arguments()))
        return *answered;

    Application application;
    QMetaObject::invokeMethod(
        &application, [&application] { application.m_startup.emplace(application.start()); },
        Qt::QueuedConnection);
    return QApplication::exec();
}

bool Application::becomeTheOnlyInstance()
{
    m_instance = new SingleInstance(Storage::defaultPath(), this);
    if (m_instance->askRunningInstanceToShow())
        return false;
    if (!m_instance->listen(false)) {
        // Someone took the name in between: ask again before replacing a stale socket.
        if (m_instance->askRunningInstanceToShow())
            return false;
        m_instance->listen(true);
    }
    connect(m_instance, &SingleInstance::showRequested, &m_window, &WindowService::showAndFocus);
    connect(m_instance, &SingleInstance::quitRequested, this, &Application::exitCompletely);
    TerminationRequest::watch(this, [this] { exitCompletely(); });
    return true;
}

QCoro::Task<void> Application::start()
{
    try {
        if (!becomeTheOnlyInstance()) {
            QCoreApplication::exit(0);
            co_return;
        }
        Storage::init();
        ConfigStore config;
        config.ensureRow();
        m_config = config.get();
    } catch (const StoreError &error) {
        stopWithError(error.message());
        co_return;
    }

    co_await SystemSetup::prepare(m_hotkeys);
    co_await m_notifications.init();
    // A click on a notification brings the pet to the front.
    connect(&m_notifications, &NotificationService::activated, &m_window, &WindowService::showAndFocus,
            Qt::UniqueConnection);

    // Without a keyring the program stays usable: the flags come from the local
    // store, or read as absent; a keyring that answers again takes them back here.
    const auto onboarding = co_await SettingsFlags::hasCompletedOnboarding();
    const auto dark = co_await SettingsFlags::isDarkMode();
    m_onboardingCompleted = onboarding.value;
    if (onboarding.failed())
        PAWLET_WARN(lcApp) << onboarding.error +
                                  QStringLiteral("; starting with the settings kept in Pawlet's own store, "
                                                 "or the defaults.");

    m_theme.setDark(dark.value);
    createWindow();
}

void Application::createWindow()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Each feature's QML module keeps its qmldir in the resources under :/Pawlet/<Feature>/.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->setInitialProperties({{QStringLiteral("onboardingCompleted"), m_onboardingCompleted}});
    m_engine->load(QUrl(QStringLiteral("qrc:/Pawlet/App/Main.qml")));
    auto *window = m_engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!window) {
        stopWithError(tr("Pawlet could not build its window."));
        return;
    }
    m_window.attach(window);
    m_presence.start(window);
    // What closed pages used goes back; the release lives with the engine it trims.
    auto *release = new MemoryRelease(m_engine.get());
    connect(&m_window, &WindowService::pagesClosed, release, &MemoryRelease::pagesClosed);
    SystemSetup::attach(window, m_window, m_hotkeys, m_tray, m_actions, [this] { exitCompletely(); });
    connect(&m_actions, &AppActions::quitRequested, this, &Application::exitCompletely, Qt::UniqueConnection);
    startReminders();
    m_window.applyStartOptions(m_onboardingCompleted, m_config.size);
    // Once the window exists: put it in place (the stored one only after the
    // onboarding; a first run stays centred), show it and give it the focus.
    const std::optional<QPoint> position = m_onboardingCompleted ? storedPosition(m_config) : std::nullopt;
    QTimer::singleShot(0, &m_window, [this, position] {
        m_window.showAt(position);
        SystemSetup::showTray(m_tray, m_notifications);
    });
}

void Application::startReminders()
{
    // The reminder worker starts with the pet window and lives as long as the
    // program; a firing becomes a notification, then the pet's reaction.
    m_alerts = std::make_unique<ReminderAlerts>(m_notifications, [this](bool celebration) {
        m_petAnimation.react(celebration ? PetAnimation::Reaction::Celebrate : PetAnimation::Reaction::Alert);
    });
    m_alerts->start();
}

void Application::exitCompletely()
{
    // Writes on this thread are whole by the time the event loop turns; the
    // worker's check (and its write) is let finish before its thread ends.
    if (QQuickWindow *window = m_window.window())
        window->hide();
    if (m_alerts)
        m_alerts->stop();
    PAWLET_LOG(lcApp) << QStringLiteral("Pawlet exits");
    QCoreApplication::exit(0);
}

void Application::stopWithError(const QString &message)
{
    PAWLET_WARN(lcApp) << message;
    auto *box = new QMessageBox(QMessageBox::Critical, tr("Pawlet AI"), message, QMessageBox::Ok);
    // The message quotes file paths and the store's own words: shown as written, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(tr("Pawlet cannot start"));
    connect(box, &QMessageBox::finished, qApp, [] { QCoreApplication::exit(1); });
    box->show();
}
