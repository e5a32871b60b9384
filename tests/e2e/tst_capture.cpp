// Screenshots in the chat of the real program, driven like a user: the pixels
// of a known pattern on the screen end up in the file, a region dragged with
// the real pointer is exactly that region, Esc abandons with nothing left, and
// the file's bytes travel to the Gemini stand-in inline beside the text.
#include "atspi_control.h"
#include "fake_gemini_server.h"
#include "keyring.h"
#include "pawlet_process.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRasterWindow>
#include <QtTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using AtSpi::click;

// Four coloured quadrants at a place on the screen the chat does not cover.
const QRect patternArea(700, 100, 400, 300);
struct Quadrant
{
    QPoint at;
    QRgb colour;
};
const QList<Quadrant> quadrants{{{800, 175}, qRgb(255, 0, 0)},
                                {{1000, 175}, qRgb(0, 255, 0)},
                                {{800, 325}, qRgb(0, 0, 255)},
                                {{1000, 325}, qRgb(255, 255, 0)}};

class PatternWindow : public QRasterWindow
{
public:
    PatternWindow()
    {
        // Placed exactly where asked, not where the window manager likes.
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(patternArea);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const Quadrant &q : quadrants)
            painter.fillRect(QRect(q.at - patternArea.topLeft() - QPoint(100, 75), QSize(200, 150)),
                             QColor(q.colour));
    }
};

QStringList captures(const QString &folder)
{
    return QDir(folder).entryList({u"capture_*.png"_s}, QDir::Files, QDir::Name);
}

bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 &&
           std::abs(qBlue(a) - qBlue(b)) < 8;
}

} // namespace

class TestCapture : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    FakeGeminiServer m_server;
    std::unique_ptr<PawletProcess> m_pawlet;
    PatternWindow m_pattern;

    void startCapture(const QString &kind)
    {
        // The page may still be sliding in: a click that opened no menu is made again.
        QPoint item;
        for (int attempt = 0; attempt < 3 && item.isNull(); ++attempt) {
            click(u"push button"_s, u"Attach screenshot"_s);
            item = AtSpi::control(u"menu item"_s, kind, 3);
        }
        QVERIFY2(!item.isNull(), qPrintable(kind));
        AtSpi::clickAt(item);
        QVERIFY(!AtSpi::control(u"label"_s, kind == u"Full Screen"
                                                ? u"Pawlet wants to capture the full screen."_s
                                                : u"Pawlet wants to capture a selected region."_s)
                     .isNull());
        click(u"push button"_s, u"Allow Once"_s);
    }

    static bool overlayShown() { return !PawletProcess::findWindow(u"^Select a screen region$"_s).isEmpty(); }

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::removeAll();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
        TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), u"AIzaSyE2ECaptureKey"_s);
        m_pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_pattern));

        m_server.setReply({200,
                           "OK",
                           "text/event-stream",
                           false,
                           {FakeGeminiServer::send(FakeGeminiServer::event(u"A colourful screen"_s))}});
        m_pawlet = std::make_unique<PawletProcess>();
        m_pawlet->setEnvironment(u"PAWLET_GEMINI_BASE_URL"_s, m_server.baseUrl());
        m_pawlet->setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        // The screenshots land here, where the test can find them.
        m_pawlet->setEnvironment(u"TMPDIR"_s, m_tmp.path());
        m_pawlet->start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        AtSpi::clickAt(PawletProcess::windowGeometry(window).center());
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(420, 600), 10000);
        QVERIFY(!AtSpi::control(u"heading"_s, u"Chat with Pet 🐾"_s).isNull());
    }

    void cleanupTestCase() { TestKeyring::removeAll(); }

    // The whole screen, with Pawlet's own window in it as the user saw it, sent
    // with the next message.
    void fullScreenGoesWithTheNextMessage()
    {
        startCapture(u"Full Screen"_s);
        QVERIFY(!AtSpi::control(u"image"_s, u"Screenshot attached"_s).isNull());
        QCOMPARE(captures(m_tmp.path()).size(), 1);
        const QString path = m_tmp.filePath(captures(m_tmp.path()).constFirst());

        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        const QImage shot = QImageReader(path).read();
        QCOMPARE(shot.size(), QSize(1280, 800));
        for (const Quadrant &q : quadrants)
            QVERIFY2(sameColour(shot.pixel(q.at), q.colour),
                     qPrintable(QString::number(shot.pixel(q.at), 16)));
        // The chat window is in the picture: its header differs from the bare desktop.
        const QRect chat = PawletProcess::windowGeometry(PawletProcess::petWindow());
        QVERIFY(!sameColour(shot.pixel(chat.topLeft() + QPoint(200, 20)), shot.pixel(chat.right() + 40, 20)));
        QVERIFY(AtSpi::control(u"label"_s, u"Screen capture in progress…"_s, 1).isNull());

        click(u"push button"_s, u"Send"_s);
        QVERIFY(!AtSpi::control(u"label"_s, u"A colourful screen"_s).isNull());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray body = m_server.requests().constLast().body;
        QVERIFY(body.contains(file.readAll().toBase64()));
        QVERIFY(body.contains(R"("mime_type":"image/png")"));
        QVERIFY(body.contains("(Image attached — please analyze it)"));
        // The preview went with the message.
        QVERIFY(AtSpi::control(u"image"_s, u"Screenshot attached"_s, 1).isNull());
    }

    // A drag with the real pointer over the red quadrant gives exactly that rectangle.
    void aDraggedRegionIsExactlyThatRegion()
    {
        const int before = int(captures(m_tmp.path()).size());
        startCapture(u"Select Region"_s);
        QTRY_VERIFY_WITH_TIMEOUT(overlayShown(), 10000);
        PawletProcess::xdotool({u"mousemove"_s, u"710"_s, u"110"_s, u"mousedown"_s, u"1"_s});
        PawletProcess::xdotool({u"mousemove"_s, u"800"_s, u"180"_s});
        PawletProcess::xdotool({u"mousemove"_s, u"890"_s, u"240"_s, u"mouseup"_s, u"1"_s});
        QVERIFY(!AtSpi::control(u"image"_s, u"Screenshot attached"_s).isNull());
        const QStringList files = captures(m_tmp.path());
        QCOMPARE(files.size(), before + 1);
        const QImage shot = QImageReader(m_tmp.filePath(files.constLast())).read();
        QCOMPARE(shot.size(), QSize(180, 130));
        for (const QPoint &p :
             {QPoint(0, 0), QPoint(179, 0), QPoint(0, 129), QPoint(179, 129), QPoint(90, 65)})
            QVERIFY2(sameColour(shot.pixel(p), qRgb(255, 0, 0)), qPrintable(QDebug::toString(p)));
        click(u"push button"_s, u"Remove the screenshot"_s);
    }

    // Esc on the overlay: no file, no message, the banner gone.
    void escapeAbandonsTheRegion()
    {
        const QStringList before = captures(m_tmp.path());
        startCapture(u"Select Region"_s);
        QTRY_VERIFY_WITH_TIMEOUT(overlayShown(), 10000);
        PawletProcess::xdotool(
            {u"mousemove"_s, u"710"_s, u"110"_s, u"mousedown"_s, u"1"_s, u"mousemove"_s, u"800"_s, u"200"_s});
        PawletProcess::xdotool({u"key"_s, u"Escape"_s});
        PawletProcess::xdotool({u"mouseup"_s, u"1"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayShown(), 10000);
        QVERIFY(AtSpi::control(u"label"_s, u"Screen capture in progress…"_s, 2).isNull());
        QVERIFY(AtSpi::control(u"alert"_s, u"Screen capture failed. Please try again."_s, 1).isNull());
        QVERIFY(AtSpi::control(u"image"_s, u"Screenshot attached"_s, 1).isNull());
        QCOMPARE(captures(m_tmp.path()), before);
    }
};

int main(int argc, char **argv)
{
    // The pattern is a real window on the test display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture.moc"
