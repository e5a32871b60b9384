// Started where there is no desktop (over SSH, in a service), the real program
// says what it needs and exits with 1: no abort, no core dump.
#include "test_paths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives DISPLAY and WAYLAND_DISPLAY (an empty string leaves that variable unset) and
    // the sentence expected on standard error.
    void explainsAndExits_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display at all")
            << QString() << QString()
            << u"Pawlet needs a graphical desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set."_s;
        QTest::newRow("an X display that is not there")
            << u":97"_s << QString()
            << u"Pawlet needs a graphical desktop session: the X display :97 refused the connection."_s;
        QTest::newRow("a Wayland display that is not there")
            << QString() << u"wayland-pawlet-none"_s
            << u"Pawlet needs a graphical desktop session: the Wayland display wayland-pawlet-none refused the connection."_s;
    }

    void explainsAndExits()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, message);
        // If something listened on X display 97, the second row would connect instead of being
        // refused.
        QVERIFY(!QFile::exists(u"/tmp/.X11-unix/X97"_s));

        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All four are dropped so that only the row's values reach the program, and the test's own
        // desktop does not leak in.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(u"DISPLAY"_s, display);
        if (!wayland.isEmpty())
            env.insert(u"WAYLAND_DISPLAY"_s, wayland);
        // A fresh home keeps anything the program writes out of the real one.
        env.insert(u"HOME"_s, home.path());
        QProcess pawlet;
        pawlet.setProcessEnvironment(env);
        // A core dump would land here.
        pawlet.setWorkingDirectory(home.path());
        pawlet.start(TestPaths::pawletBinary(), {});
        // A hang fails here after 30 s instead of blocking the run.
        QVERIFY(pawlet.waitForFinished(30000));
        const QString errors = QString::fromUtf8(pawlet.readAllStandardError());
        // An abort or other deadly signal would report CrashExit, so NormalExit with code 1 means
        // it left on purpose.
        QCOMPARE(pawlet.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pawlet.exitCode(), 1);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        // Any core* file in the working directory means a dump happened.
        QCOMPARE(QDir(home.path()).entryList({u"core*"_s}, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
