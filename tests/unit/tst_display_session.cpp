// The platform Pawlet asks Qt for, from the session it finds: the user's
// choice wins, XWayland is preferred on a Wayland session, and no display at
// all is refused with a message rather than left to Qt's abort.
#include "display_session.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestDisplaySession : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        // The columns hold, in order, DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and the -platform
        // argument, then the expected platform, refusal and Wayland-client flag.
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("waylandClient");

        QTest::newRow("X11 session") << ":0"_ba
                                     << ""_ba
                                     << ""_ba
                                     << ""_ba
                                     << "xcb"_ba << false << false;
        // With both displays set, xcb is chosen, so Pawlet runs through XWayland and is not a
        // Wayland client.
        QTest::newRow("Wayland with XWayland") << ":1"_ba
                                               << "wayland-0"_ba
                                               << ""_ba
                                               << ""_ba
                                               << "xcb"_ba << false << false;
        // Only WAYLAND_DISPLAY is set: the platform is wayland and the decision marks a Wayland
        // client.
        QTest::newRow("Wayland only") << ""_ba
                                      << "wayland-0"_ba
                                      << ""_ba
                                      << ""_ba
                                      << "wayland"_ba << false << true;
        // Neither display is set: no platform, a refusal, and the fixed message checked below.
        QTest::newRow("no display") << ""_ba
                                    << ""_ba
                                    << ""_ba
                                    << ""_ba
                                    << ""_ba << true << false;
        // When the user names a platform, the decision sets none of its own, and waylandClient
        // follows the user's choice.
        QTest::newRow("user's QT_QPA_PLATFORM wins") << ":1"_ba
                                                     << "wayland-0"_ba
                                                     << "wayland"_ba
                                                     << ""_ba
                                                     << ""_ba << false << true;
        // Only the first entry of a semicolon list counts, so "wayland;xcb" makes a Wayland
        // client.
        QTest::newRow("first of a fallback list") << ":1"_ba
                                                  << "wayland-0"_ba
                                                  << "wayland;xcb"_ba
                                                  << ""_ba
                                                  << ""_ba << false << true;
        // -platform xcb beats QT_QPA_PLATFORM=wayland, so it is not a Wayland client even on a
        // Wayland session.
        QTest::newRow("-platform wins over the variable") << ":1"_ba
                                                          << "wayland-0"_ba
                                                          << "wayland"_ba
                                                          << "xcb"_ba
                                                          << ""_ba << false << false;
        // offscreen is not refused even with no display set.
        QTest::newRow("offscreen needs no display") << ""_ba
                                                    << ""_ba
                                                    << "offscreen"_ba
                                                    << ""_ba
                                                    << ""_ba << false << false;
    }

    void decide()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, platform);
        QFETCH(bool, refused);
        QFETCH(bool, waylandClient);

        // The four inputs are given in the same order as the first four columns.
        const DisplaySession::Decision decision = DisplaySession::decide({display, wayland, qpa, argument});
        QCOMPARE(decision.platform, platform);
        QCOMPARE(decision.refused, refused);
        QCOMPARE(decision.waylandClient, waylandClient);
        // Every decision carries a reason, not only a refusal; only the refusal's wording is
        // fixed.
        QVERIFY(!decision.reason.isEmpty());
        if (refused)
            QCOMPARE(
                decision.reason,
                u"Pawlet needs a graphical desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set."_s);
    }

    void platformArgumentIsRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("separate") << QStringList{u"-platform"_s, u"wayland"_s} << "wayland"_ba;
        QTest::newRow("joined") << QStringList{u"-platform=offscreen"_s} << "offscreen"_ba;
        // Options after the colon are dropped: "xcb:nomitshm" gives "xcb".
        QTest::newRow("with options") << QStringList{u"-platform"_s, u"xcb:nomitshm"_s} << "xcb"_ba;
        QTest::newRow("none") << QStringList{u"--quit"_s} << ""_ba;
    }

    void platformArgumentIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, platform);
        // storage holds the bytes with "pawlet" as argv[0] and is filled in full before any
        // pointer into it is taken; argv only points into it.
        QList<QByteArray> storage{"pawlet"};
        for (const QString &a : arguments)
            storage.append(a.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &a : storage)
            argv.push_back(a.data());
        // argc comes from argv.size(), and no null entry is added after the last argument.
        QCOMPARE(DisplaySession::current(int(argv.size()), argv.data()).platformArgument, platform);
    }
};

QTEST_GUILESS_MAIN(TestDisplaySession)
#include "tst_display_session.moc"
