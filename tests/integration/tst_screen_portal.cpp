// Screenshots through the desktop portal, as on a Wayland session, against a
// stand-in portal on the test's own session bus: what the user's answer in the
// portal's dialog becomes, and that no portal at all is a failure, never a
// black picture.
#include "linux/portal_screen_capture.h"
#include "portal_bus.h"
#include "test_paths.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Outcome = ScreenCapture::Shot::Outcome;

// Parameters, not a lambda's captures: those die with the lambda before the coroutine ends.
QCoro::Task<> captureInto(ScreenCapture &service, ScreenCapture::Mode mode,
                          std::optional<ScreenCapture::Shot> *out)
{
    *out = co_await service.capture(mode, nullptr);
}

// Takes one shot on a fresh PortalScreenCapture, turning the event loop for up to 10 s until
// captureInto fills `shot`; with no answer by then it returns a failed shot instead.
ScreenCapture::Shot captureNow(ScreenCapture::Mode mode)
{
    PortalScreenCapture portal;
    std::optional<ScreenCapture::Shot> shot;
    // The task is not awaited here: the event loop turning inside qWaitFor below resumes it.
    captureInto(portal, mode, &shot);
    (void)QTest::qWaitFor([&] { return shot.has_value(); }, 10000);
    return shot.value_or(ScreenCapture::failed(u"no answer in time"_s));
}

} // namespace

class TestScreenPortal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Every test speaks to the portal over the session bus, so without it none can run.
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("outcome");
        const int whole = int(ScreenCapture::Mode::WholeScreen);
        const int region = int(ScreenCapture::Mode::Region);
        QTest::newRow("whole screen") << u"accept"_s << whole << int(Outcome::Taken);
        QTest::newRow("region chosen") << u"accept"_s << region << int(Outcome::Taken);
        QTest::newRow("region cancelled") << u"cancel"_s << region << int(Outcome::Abandoned);
        QTest::newRow("portal gave up") << u"fail"_s << whole << int(Outcome::Failed);
    }

    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, mode);
        QFETCH(int, outcome);

        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(qRgb(0, 128, 255));
        const QString png = m_dir.filePath(u"portal.png"_s);
        QVERIFY(picture.save(png));
        // One log per data tag, so a row never reads another row's requests.
        const QString log =
            m_dir.filePath(u"requests-%1.jsonl"_s.arg(QString::fromUtf8(QTest::currentDataTag())));

        QProcess portal;
        portal.start(u"/usr/bin/python3"_s,
                     {TestPaths::supportFile(QStringLiteral("fake_screenshot_portal.py")), answer, png, log});
        QTRY_VERIFY_WITH_TIMEOUT(portalOnBus(), 10000);

        const ScreenCapture::Shot shot = captureNow(ScreenCapture::Mode(mode));
        portal.kill();
        portal.waitForFinished();
        QTRY_VERIFY(!portalOnBus());

        QCOMPARE(int(shot.outcome), outcome);
        // The comparison is made in the same format as `picture`.
        if (shot.outcome == Outcome::Taken)
            QCOMPARE(shot.image.convertToFormat(QImage::Format_RGB32), picture);
        else
            QVERIFY(shot.image.isNull());

        QFile requests(log);
        QVERIFY(requests.open(QIODevice::ReadOnly));
        // The first line of the log holds the options of the first request.
        const QJsonObject options = QJsonDocument::fromJson(requests.readLine()).object();
        // A region is chosen in the portal's own dialog.
        QCOMPARE(options.value(u"interactive"_s).toBool(), mode == int(ScreenCapture::Mode::Region));
        QVERIFY(!options.value(u"handle_token"_s).toString().isEmpty());
    }

    void noPortalIsAFailure()
    {
        QVERIFY(!portalOnBus());
        const ScreenCapture::Shot shot = captureNow(ScreenCapture::Mode::WholeScreen);
        QCOMPARE(shot.outcome, Outcome::Failed);
        QVERIFY2(shot.error.contains(u"portal"_s), qPrintable(shot.error));
    }
};

QTEST_GUILESS_MAIN(TestScreenPortal)
#include "tst_screen_portal.moc"
