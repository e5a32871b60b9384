// The pet as it lives on a real desktop: it talks while an answer streams in,
// chat open or not, falls asleep when nobody touches the keyboard or pointer,
// wakes at the first move, and steps aside while a full-screen window is in
// front, coming back at its place afterwards.
#include "desktop_session.h"
#include "fake_gemini_server.h"
#include "keyring.h"
#include "notification_daemon.h"
#include "pawlet_process.h"
#include "pet_frames.h"
#include "pet_presence.h"
#include "reminder_store.h"
#include "screen_pixels.h"

#include <QFile>
#include <QtTest>

namespace {

const QString onboarding = QLatin1String(SecureKeyStorage::onboardingEntry);

// Short enough for a test, long enough that the pet is seen awake first.
constexpr int napMs = 2500;

// The mood the pet's pixels show now.
QString moodOnScreen(const PetFrames &frames, const QRect &pet)
{
    const QImage screen = screenCapture();
    if (screen.isNull())
        return {};
    // The desktop just left of the pet's window shows through its transparent parts.
    const QColor background = screen.pixelColor(std::max(0, pet.left() - 4), pet.center().y());
    return frames.closestMarker(screen, pet, background);
}

// Wake-ups of the program's main thread so far: each frame drawn and each timer costs one.
qint64 wakeUps(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return -1;
}

qint64 wakeUpsOver(qint64 pid, int ms)
{
    const qint64 before = wakeUps(pid);
    QTest::qWait(ms);
    return wakeUps(pid) - before;
}

void moveThePointer(int x)
{
    PawletProcess::xdotool({QStringLiteral("mousemove"), QString::number(x), QStringLiteral("700")});
}

} // namespace

class TestPetPresence : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(onboarding, QStringLiteral("true"));
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void thePetNapsWhenNobodyIsAboutAndWakesAtTheFirstMove()
    {
        const PetFrames frames;
        QVERIFY2(frames.valid(), "the default pet's drawing has no moods");
        moveThePointer(900);
        PawletProcess pawlet;
        pawlet.setEnvironment(QLatin1String(PetPresence::napTimeVariable), QString::number(napMs));
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QRect pet;
        QTRY_VERIFY((pet = PawletProcess::windowGeometry(window)).width() == 150);

        // Kept busy with the pointer, the pet stays awake.
        for (int i = 0; i < 4; ++i) {
            moveThePointer(900 + 10 * i);
            QTest::qWait(napMs / 3);
        }
        QCOMPARE(moodOnScreen(frames, pet), QStringLiteral("idle"));
        const qint64 awake = wakeUpsOver(pawlet.process.processId(), 3000);

        // Left alone, it falls asleep and draws far less.
        QTRY_COMPARE_WITH_TIMEOUT(moodOnScreen(frames, pet), QStringLiteral("sleep"), napMs + 15000);
        const qint64 asleep = wakeUpsOver(pawlet.process.processId(), 3000);
        QVERIFY2(asleep * 3 < awake,
                 qPrintable(QStringLiteral("%1 wake-ups asleep, %2 awake").arg(asleep).arg(awake)));

        // The first move wakes it: a stretch, then its usual self.
        moveThePointer(600);
        QTRY_VERIFY_WITH_TIMEOUT(moodOnScreen(frames, pet) != QStringLiteral("sleep"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(moodOnScreen(frames, pet), QStringLiteral("idle"), 10000);
    }

    // Talking follows the answer, not the chat page: closed mid-answer, the pet
    // goes on talking until the last piece has come.
    void thePetTalksWhileAnAnswerStreamsEvenWithTheChatClosed()
    {
        const PetFrames frames;
        QVERIFY(frames.valid());
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("AIzaSyE2EMoodKey"));
        FakeGeminiServer server;
        server.setReply(
            FakeGeminiServer::answerHeldAfter(QStringLiteral("Let me think"), QStringLiteral(", done.")));
        moveThePointer(900);
        PawletProcess pawlet;
        pawlet.setEnvironment(QStringLiteral("PAWLET_GEMINI_BASE_URL"), server.baseUrl());
        pawlet.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QRect pet;
        QTRY_VERIFY_WITH_TIMEOUT((pet = PawletProcess::windowGeometry(window)).size() == QSize(150, 150),
                                 10000);
        QCOMPARE(moodOnScreen(frames, pet), QStringLiteral("idle"));

        AtSpi::clickAt(pet.center());
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(420, 600), 10000);
        QVERIFY(!AtSpi::control(QStringLiteral("heading"), QStringLiteral("Chat with Pet 🐾")).isNull());
        AtSpi::click(QStringLiteral("text"), QStringLiteral("Message"));
        PawletProcess::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"),
                                QStringLiteral("Are you there?")});
        DesktopSession::press(QStringLiteral("Return"));
        QVERIFY(!AtSpi::control(QStringLiteral("label"), QStringLiteral("Let me think")).isNull());
        AtSpi::click(QStringLiteral("push button"), QStringLiteral("Back"));
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window), pet, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(moodOnScreen(frames, pet), QStringLiteral("talking"), 10000);

        server.resume();
        QTRY_COMPARE_WITH_TIMEOUT(moodOnScreen(frames, pet), QStringLiteral("idle"), 10000);
        TestKeyring::remove(QLatin1String(SecureKeyStorage::apiKeyEntry));
    }

    void aFullScreenWindowHidesThePetUntilItLeavesFullScreen()
    {
        moveThePointer(900);
        PawletProcess pawlet;
        // Due while the film plays: the worker's first check, 10 s after the start, finds it.
        const QString reminder =
            QStringLiteral("Interval snack ") + QString::number(QDateTime::currentMSecsSinceEpoch());
        {
            Storage store(pawlet.databasePath());
            Reminder due;
            due.title = reminder;
            due.time = QDateTime::currentDateTimeUtc().addSecs(4);
            ReminderStore(store.db()).put(due);
        }
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QRect place;
        QTRY_VERIFY((place = PawletProcess::windowGeometry(window)).width() == 150);

        // Any other program's window, made full screen while it is the active one.
        QProcess film;
        film.start(QStringLiteral("xmessage"),
                   {QStringLiteral("-name"), QStringLiteral("film"), QStringLiteral("-title"),
                    QStringLiteral("film"), QStringLiteral("A film")});
        QVERIFY(film.waitForStarted());
        auto wmctrl = [](const QStringList &args) {
            QProcess p;
            p.start(QStringLiteral("wmctrl"), args);
            return p.waitForFinished(10000) && p.exitCode() == 0;
        };
        QTRY_VERIFY(wmctrl({QStringLiteral("-a"), QStringLiteral("film")}));
        QVERIFY(wmctrl({QStringLiteral("-r"), QStringLiteral("film"), QStringLiteral("-b"),
                        QStringLiteral("add,fullscreen")}));
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::findWindows(QStringLiteral("^Pawlet AI$")).isEmpty(), 10000);
        // The pet is out of sight, its reminders are not.
        QTRY_COMPARE_WITH_TIMEOUT(NotificationDaemon::withBody(reminder).size(), 1, 20000);
        QVERIFY(PawletProcess::findWindows(QStringLiteral("^Pawlet AI$")).isEmpty());

        QVERIFY(wmctrl({QStringLiteral("-r"), QStringLiteral("film"), QStringLiteral("-b"),
                        QStringLiteral("remove,fullscreen")}));
        QString back;
        QTRY_VERIFY_WITH_TIMEOUT(!(back = PawletProcess::petWindow()).isEmpty(), 10000);
        QTRY_COMPARE(PawletProcess::windowGeometry(back), place);

        // Full screen again, then closed: the pet comes back as well.
        QVERIFY(wmctrl({QStringLiteral("-a"), QStringLiteral("film")}));
        QVERIFY(wmctrl({QStringLiteral("-r"), QStringLiteral("film"), QStringLiteral("-b"),
                        QStringLiteral("add,fullscreen")}));
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::findWindows(QStringLiteral("^Pawlet AI$")).isEmpty(), 10000);
        film.kill();
        film.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(!PawletProcess::petWindow().isEmpty(), 10000);
    }

    void theSettingsRowsStoreTheChoices()
    {
        PawletProcess pawlet;
        pawlet.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());

        // The minutes, typed as a user types them, within 1 to 60.
        const QString minutes = QStringLiteral("Nap after (minutes)");
        AtSpi::click(QStringLiteral("spin button"), minutes);
        DesktopSession::press(QStringLiteral("ctrl+a"));
        PawletProcess::xdotool({QStringLiteral("type"), QStringLiteral("12")});
        DesktopSession::press(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(DesktopSession::storedConfig(pawlet).napMinutes, 12, 10000);

        AtSpi::click(QStringLiteral("check box"), QStringLiteral("Nap when I'm away"));
        QTRY_VERIFY_WITH_TIMEOUT(!DesktopSession::storedConfig(pawlet).napWhenAway, 10000);
        AtSpi::click(QStringLiteral("check box"), QStringLiteral("Hide during full-screen apps"));
        QTRY_VERIFY_WITH_TIMEOUT(!DesktopSession::storedConfig(pawlet).hideDuringFullScreen, 10000);
        QCOMPARE(DesktopSession::storedConfig(pawlet).napMinutes, 12);
    }
};

QTEST_GUILESS_MAIN(TestPetPresence)
#include "tst_pet_presence.moc"
