// The screenshot flow from the user's answer to the pending screenshot: what
// each outcome leaves behind (a file, a message, the capturing flag), with the
// screen itself replaced by a service the test answers for.
#include "capture_flow.h"
#include "chat_session.h"
#include "screen_capture.h"

#include <QCoroSignal>
#include <QImageReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Outcome = ScreenCapture::Shot::Outcome;

class Gate : public QObject
{
    Q_OBJECT
signals:
    void opened();
};

// Answers each capture with `next`; while `hold` is set it waits for the gate,
// as the real service waits for the user's region.
class FakeCapture : public ScreenCapture
{
public:
    QCoro::Task<Shot> capture(Mode mode, QScreen *) override
    {
        modes.append(mode);
        const Shot answer = next;
        if (hold)
            co_await qCoro(&gate, &Gate::opened);
        co_return answer;
    }

    QList<Mode> modes;
    Shot next;
    bool hold = false;
    Gate gate;
};

QImage pattern()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    image.setPixel(3, 4, qRgb(255, 0, 0));
    return image;
}

// Every value the capturing flag took, in order.
struct FlagLog
{
    explicit FlagLog(ChatSession &session)
    {
        QObject::connect(&session, &ChatSession::capturingChanged, &session,
                         [this, &session] { values.append(session.capturing()); });
    }
    QList<bool> values;
};

} // namespace

class TestCaptureFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    ChatSession *m_session = nullptr;
    std::shared_ptr<FakeCapture> m_fake;

    std::unique_ptr<CaptureFlow> newFlow()
    {
        auto flow = std::make_unique<CaptureFlow>();
        flow->setService(m_fake);
        flow->setSession(m_session);
        return flow;
    }

    QStringList filesInTemp() const { return QDir(m_temp.path()).entryList(QDir::Files); }

private slots:
    void init()
    {
        // A fresh temporary folder for each case: the files it holds are what a run left.
        QVERIFY(m_temp.isValid());
        for (const QString &name : filesInTemp())
            QFile::remove(m_temp.filePath(name));
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        m_fake = std::make_shared<FakeCapture>();
        m_session = new ChatSession({}, this);
    }

    void cleanup() { delete m_session; }

    void outcomes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("attached");
        QTest::addColumn<bool>("reported");

        const int whole = CaptureFlow::FullScreen;
        const int region = CaptureFlow::Region;
        QTest::newRow("cancel") << whole << false << int(Outcome::Taken) << false << false;
        QTest::newRow("whole screen taken") << whole << true << int(Outcome::Taken) << true << false;
        QTest::newRow("region taken") << region << true << int(Outcome::Taken) << true << false;
        QTest::newRow("region abandoned") << region << true << int(Outcome::Abandoned) << false << false;
        QTest::newRow("service failed") << whole << true << int(Outcome::Failed) << false << true;
    }

    void outcomes()
    {
        QFETCH(int, kind);
        QFETCH(bool, allowed);
        QFETCH(int, outcome);
        QFETCH(bool, attached);
        QFETCH(bool, reported);

        if (Outcome(outcome) == Outcome::Taken)
            m_fake->next = ScreenCapture::taken(pattern());
        else if (Outcome(outcome) == Outcome::Abandoned)
            m_fake->next = ScreenCapture::abandoned();
        else
            m_fake->next = ScreenCapture::failed(u"no screen"_s);

        auto flow = newFlow();
        FlagLog flag(*m_session);
        QSignalSpy captured(flow.get(), &CaptureFlow::captured);
        QSignalSpy failed(flow.get(), &CaptureFlow::failed);
        QSignalSpy finished(flow.get(), &CaptureFlow::finished);

        flow->request(CaptureFlow::Kind(kind));
        QVERIFY(flow->asking());
        QCOMPARE(flow->askedKind(), CaptureFlow::Kind(kind));
        flow->answer(allowed);
        // The dialog's own close answers again after a button did: that one is ignored.
        flow->answer(false);
        QVERIFY(!flow->asking());

        if (!allowed) {
            QTest::qWait(0);
            QVERIFY(m_fake->modes.isEmpty());
            QVERIFY(flag.values.isEmpty());
            QCOMPARE(captured.size() + failed.size() + finished.size(), 0);
            return;
        }
        QTRY_COMPARE(finished.size(), 1);
        const auto expectedMode =
            kind == CaptureFlow::Region ? ScreenCapture::Mode::Region : ScreenCapture::Mode::WholeScreen;
        QCOMPARE(m_fake->modes, QList<ScreenCapture::Mode>{expectedMode});
        QCOMPARE(flag.values, (QList<bool>{true, false}));
        QCOMPARE(failed.size(), reported ? 1 : 0);
        QCOMPARE(captured.size(), attached ? 1 : 0);
        if (!attached) {
            QVERIFY(filesInTemp().isEmpty());
            return;
        }
        const QString path = captured.first().first().toString();
        QCOMPARE(QFileInfo(path).absolutePath(), m_temp.path());
        QVERIFY(QFileInfo(path).fileName().startsWith(u"capture_"_s));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        QCOMPARE(QImageReader(path).read().convertToFormat(QImage::Format_RGB32), pattern());
    }

    // No place to write the file is a failure like any other.
    void noTemporaryFolderIsReported()
    {
        qputenv("TMPDIR", QFile::encodeName(m_temp.filePath(u"gone"_s)));
        m_fake->next = ScreenCapture::taken(pattern());
        auto flow = newFlow();
        FlagLog flag(*m_session);
        QSignalSpy captured(flow.get(), &CaptureFlow::captured);
        QSignalSpy failed(flow.get(), &CaptureFlow::failed);
        flow->request(CaptureFlow::FullScreen);
        flow->answer(true);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(captured.size(), 0);
        QCOMPARE(flag.values, (QList<bool>{true, false}));
    }

    // The page closes while the user still selects: nothing is written or
    // said, and the flag still comes down.
    void closedPageKeepsNothing()
    {
        m_fake->next = ScreenCapture::taken(pattern());
        m_fake->hold = true;
        auto flow = newFlow();
        FlagLog flag(*m_session);
        flow->request(CaptureFlow::Region);
        flow->answer(true);
        QTRY_COMPARE(m_fake->modes.size(), 1);
        QCOMPARE(flag.values, QList<bool>{true});
        flow.reset();
        emit m_fake->gate.opened();
        QTRY_COMPARE(flag.values, (QList<bool>{true, false}));
        QVERIFY(filesInTemp().isEmpty());
    }

    // A second capture replaces the first as the pending one; both files stay.
    void twoCapturesInARow()
    {
        m_fake->next = ScreenCapture::taken(pattern());
        auto flow = newFlow();
        QSignalSpy captured(flow.get(), &CaptureFlow::captured);
        for (int i = 0; i < 2; ++i) {
            flow->request(CaptureFlow::FullScreen);
            flow->answer(true);
            QTRY_COMPARE(captured.size(), i + 1);
        }
        const QString first = captured.at(0).first().toString();
        const QString second = captured.at(1).first().toString();
        QVERIFY(first != second);
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(second));
    }
};

QTEST_MAIN(TestCaptureFlow)
#include "tst_capture_flow.moc"
