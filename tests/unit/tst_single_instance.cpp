// One Pawlet per database: where the instance listens, and that a socket some
// other user placed where the old, shared name lived cannot stop a start.
#include "single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    const QString m_key = QStringLiteral("/home/u/Documents/Pawlet/pawlet.db");

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void listensInTheUsersRuntimeFolder()
    {
        SingleInstance first(m_key);
        QVERIFY(first.listen(false));
        QCOMPARE(QFileInfo(first.fullServerName()).absolutePath(), m_runtime.path());
    }

    void aSecondStartAsksTheFirstToShow()
    {
        SingleInstance first(m_key);
        QVERIFY(first.listen(false));
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(m_key);
        QVERIFY(second.askRunningInstanceToShow());
        QVERIFY(shown.wait());

        // Another database is another instance.
        SingleInstance other(QStringLiteral("/elsewhere/pawlet.db"));
        QVERIFY(!other.askRunningInstanceToShow());
    }

    // `pawlet --quit` hears back only when the running instance has ended.
    void aQuitRequestIsAnsweredByTheEnd()
    {
        auto running = std::make_unique<SingleInstance>(m_key);
        QVERIFY(running->listen(false));
        QSignalSpy quit(running.get(), &SingleInstance::quitRequested);
        connect(
            running.get(), &SingleInstance::quitRequested, this, [&running] { running.reset(); },
            Qt::QueuedConnection);

        SingleInstance asking(m_key);
        QCOMPARE(QCoro::waitFor(asking.askRunningInstanceToQuit(std::chrono::seconds(10))),
                 SingleInstance::QuitAnswer::Ended);
        QCOMPARE(quit.size(), 1);
        QVERIFY(!running);

        QCOMPARE(QCoro::waitFor(asking.askRunningInstanceToQuit(std::chrono::seconds(10))),
                 SingleInstance::QuitAnswer::NotRunning);
    }

    void aQuitRequestTheInstanceIgnoresTimesOut()
    {
        SingleInstance running(m_key);
        QVERIFY(running.listen(false));
        SingleInstance asking(m_key);
        QCOMPARE(QCoro::waitFor(asking.askRunningInstanceToQuit(std::chrono::milliseconds(200))),
                 SingleInstance::QuitAnswer::StillRunning);
    }

    // Someone listening on the name in the shared temporary folder (where the
    // socket used to be) answers every connection: a start must not mistake it
    // for a running Pawlet and quit.
    void aSquatterInTheSharedTempFolderIsIgnored()
    {
        const QString oldName = QFileInfo(SingleInstance::serverName(m_key)).fileName();
        QLocalServer squatter;
        QLocalServer::removeServer(oldName);
        QVERIFY(squatter.listen(oldName));
        QCOMPARE(QFileInfo(squatter.fullServerName()).absolutePath(), QDir::tempPath());

        SingleInstance start(m_key);
        QVERIFY(!start.askRunningInstanceToShow());
        QVERIFY(start.listen(false));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
