// Custom avatars drawn as an image viewer shows them: every kind of PNG and JPEG
// in tests/fixtures/avatar (made by make_fixtures.py, each with the pixels a
// viewer shows beside it) is drawn by the pet's AvatarImage and read back from
// the window pixel by pixel, at its own size and at half size; then pictures
// too large for Qt's own reader, and files that are no picture.
#include "avatar_image.h"
#include "avatar_picture.h"
#include "png_writer.h"
#include "test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/resource.h>
#include <zlib.h>

namespace {

const QString fixtures = TestPaths::supportFile(QStringLiteral("../fixtures/avatar"));

// The size a fixture is shown at upright, read from its name where it is not 16 × 16.
QSize shownSize(const QString &name)
{
    if (name.startsWith(u"jpeg"))
        return {32, 16};
    if (name.contains(u"13x11"))
        return {13, 11};
    return {16, 16};
}

// The viewer's pixels of a fixture over black (the window's background), as
// premultiplied RGB: a wrong alpha shows as a wrong colour.
QImage truthOverBlack(const QString &name)
{
    QFile file(QDir(fixtures).filePath(name + QStringLiteral(".rgba")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QSize size = shownSize(name);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + 4 * (y * size.width() + x);
            const auto over = [&](int c) { return (p[c] * p[3] + 127) / 255; };
            image.setPixel(x, y, qRgb(over(0), over(1), over(2)));
        }
    return image;
}

// `area` of the truth averaged down by a whole factor, as a box filter does.
QImage shrink(const QImage &truth, const QRect &area, int factor)
{
    QImage out(area.size() / factor, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = truth.pixel(area.x() + x * factor + dx, area.y() + y * factor + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            const int n = factor * factor;
            out.setPixel(x, y, qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    return out;
}

struct Drawn
{
    AvatarImage::Status status;
    QImage pixels;
};

// Shows the picture in a window of exactly the box's size and reads the window back.
Drawn draw(const QString &path, QSize box, AvatarImage::Fit fit)
{
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(box);
    AvatarImage item(window.contentItem());
    item.setSize(box);
    item.setFit(fit);
    item.setSource(QUrl::fromLocalFile(path));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {AvatarImage::Null, {}};
    if (!QTest::qWaitFor(
            [&] { return item.status() == AvatarImage::Ready || item.status() == AvatarImage::Error; },
            20000))
        return {item.status(), {}};
    return {item.status(), window.grabWindow().convertToFormat(QImage::Format_RGB32)};
}

// The first pixel that differs by more than `tolerance` in a channel, or an empty text.
QString firstDifference(const QImage &drawn, const QImage &expected, int tolerance)
{
    if (drawn.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(drawn.width()).arg(drawn.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                std::abs(qBlue(a) - qBlue(b)) > tolerance)
                return QStringLiteral("(%1,%2) drawn #%3, viewer #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    return {};
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                 crc.data());
    return chunk + body + crc;
}

// A real JPEG of a few hundred bytes whose frame header is made to claim `size`.
QByteArray jpegClaiming(bool progressive, QSize size)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(200, 60, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(small))
        return {};
    QByteArray bytes = buffer.data();
    const qsizetype frame =
        bytes.indexOf(progressive ? QByteArray("\xFF\xC2", 2) : QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    // Marker (2), length (2), precision (1), then height and width.
    qToBigEndian(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian(quint16(size.width()), bytes.data() + frame + 7);
    return bytes;
}

// The most memory this process has held at once.
qint64 peakMemoryKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

Q_DECLARE_METATYPE(AvatarFit)
Q_DECLARE_METATYPE(AvatarImage::Fit)

class TestAvatarPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The renderer the program uses; it draws offscreen as well.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY2(QDir(fixtures).exists(), qPrintable(fixtures));
    }

    void layoutInTheBox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<AvatarFit>("fit");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QSize>("target");
        const auto contain = AvatarFit::Contain;
        const auto cover = AvatarFit::Cover;
        QTest::newRow("huge square for the pet")
            << QSize(8000, 8000) << QSize(150, 150) << contain << QRect(0, 0, 8000, 8000) << QSize(150, 150);
        QTest::newRow("wide photo for the pet")
            << QSize(4000, 3000) << QSize(150, 150) << contain << QRect(0, 0, 4000, 3000) << QSize(150, 113);
        QTest::newRow("small picture grows")
            << QSize(30, 60) << QSize(150, 150) << contain << QRect(0, 0, 30, 60) << QSize(75, 150);
        QTest::newRow("wide photo cut for the preview")
            << QSize(4000, 3000) << QSize(80, 80) << cover << QRect(500, 0, 3000, 3000) << QSize(80, 80);
        QTest::newRow("tall picture cut for the preview")
            << QSize(300, 900) << QSize(80, 80) << cover << QRect(0, 300, 300, 300) << QSize(80, 80);
        // A sliver keeps at least a pixel, never an empty picture.
        QTest::newRow("sliver for the pet")
            << QSize(10000, 1) << QSize(150, 150) << contain << QRect(0, 0, 10000, 1) << QSize(150, 1);
        QTest::newRow("sliver for the preview")
            << QSize(1, 10000) << QSize(80, 80) << cover << QRect(0, 4999, 1, 1) << QSize(80, 80);
    }

    void layoutInTheBox()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(AvatarFit, fit);
        QFETCH(QRect, source);
        QFETCH(QSize, target);
        const AvatarLayout layout = avatarLayout(picture, box, fit);
        QCOMPARE(layout.source, source);
        QCOMPARE(layout.target, target);
    }

    void drawnAsAViewerShowsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<AvatarImage::Fit>("fit");
        QTest::addColumn<QRect>("area"); // of the upright picture, what the box shows
        QTest::addColumn<int>("tolerance");
        const QStringList files =
            QDir(fixtures).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")});
        QVERIFY(files.size() > 30);
        for (const QString &file : files) {
            const QString name = file.section(u'.', 0, 0);
            const QSize size = shownSize(name);
            // JPEG is lossy; 16-bit samples may round either way to 8.
            const int tolerance = file.endsWith(u".jpg") ? 4 : name.contains(u"16bit") ? 2 : 1;
            QTest::addRow("%s as it is", qPrintable(name))
                << name << file << size << AvatarImage::Contain << QRect(QPoint(), size) << tolerance;
            if (size.width() % 2 == 0 && size.height() % 2 == 0)
                QTest::addRow("%s at half size", qPrintable(name))
                    << name << file << size / 2 << AvatarImage::Contain << QRect(QPoint(), size) << tolerance;
        }
        // The preview fills its box and cuts the rest off evenly, turned upright first.
        QTest::newRow("rgba cut to a wide box")
            << "rgba-8bit"
            << "rgba-8bit.png" << QSize(8, 4) << AvatarImage::Cover << QRect(0, 4, 16, 8) << 1;
        QTest::newRow("interlaced cut to a tall box")
            << "rgb-16bit-interlaced"
            << "rgb-16bit-interlaced.png" << QSize(4, 8) << AvatarImage::Cover << QRect(4, 0, 8, 16) << 2;
        QTest::newRow("turned photo cut to a square")
            << "jpeg-exif-6"
            << "jpeg-exif-6.jpg" << QSize(8, 8) << AvatarImage::Cover << QRect(8, 0, 16, 16) << 4;
        QTest::newRow("photo turned back cut to a square")
            << "jpeg-exif-8"
            << "jpeg-exif-8.jpg" << QSize(8, 8) << AvatarImage::Cover << QRect(8, 0, 16, 16) << 4;
    }

    void drawnAsAViewerShowsIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QSize, box);
        QFETCH(AvatarImage::Fit, fit);
        QFETCH(QRect, area);
        QFETCH(int, tolerance);
        const QImage truth = truthOverBlack(name);
        QVERIFY(!truth.isNull());
        const Drawn drawn = draw(QDir(fixtures).filePath(file), box, fit);
        QCOMPARE(drawn.status, AvatarImage::Ready);
        const QString difference =
            firstDifference(drawn.pixels, shrink(truth, area, area.width() / box.width()), tolerance);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Qt's own reader refuses a picture whose whole would pass its memory limit
    // (a 16-bit interlaced one of 4200 × 4200 would take 141 MB); read at the
    // size shown it is a picture like any other.
    void pictureBeyondQtsLimitIsShown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.png"));
        const int side = 4200;
        QVERIFY(writeLargePng(path, side, side, true, true, [](int x, int y) {
            if (y < side / 10)
                return qRgba(255, 255, 255, 0); // a transparent band along the top
            return x < side / 2 ? qRgb(255, 0, 127) : qRgb(0, 255, 204);
        }));
        const AvatarPicture picture = readAvatarPicture(path, QSize(150, 150), AvatarFit::Contain);
        QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
        QCOMPARE(picture.image.size(), QSize(150, 150));
        QCOMPARE(picture.image.pixel(10, 100), qRgb(255, 0, 127));
        QCOMPARE(picture.image.pixel(140, 100), qRgb(0, 255, 204));
        QCOMPARE(qAlpha(picture.image.pixel(75, 5)), 0);
    }

    // A few bytes may claim a picture, or a chunk, that would take minutes and
    // gigabytes to decode: each is refused from what it claims.
    void hostileFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("tooLarge"); // refused for its size, rather than as broken

        const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
        const auto ihdr = [](quint32 side) {
            QByteArray header(13, '\0');
            qToBigEndian(side, header.data());
            qToBigEndian(side, header.data() + 4);
            header[8] = 8; // bit depth
            header[9] = 6; // RGBA
            return pngChunk("IHDR", header);
        };
        // A chunk header claiming `length` bytes that never come (the whole file is 57 bytes).
        const auto claimedChunk = [](const char *type, quint32 length) {
            QByteArray chunk(4, '\0');
            qToBigEndian(length, chunk.data());
            return chunk + QByteArray(type) + QByteArray(4, '\0');
        };
        const QByteArray end = pngChunk("IEND", QByteArray());
        QTest::newRow("PNG claiming 30000 × 30000")
            << signature + ihdr(30000) + pngChunk("IDAT", {}) + end << true;
        QTest::newRow("PNG text chunk claiming 1 GB")
            << signature + ihdr(16) + claimedChunk("tEXt", 0x3FFFFFF0) + end << false;
        QTest::newRow("PNG profile claiming 1 GB")
            << signature + ihdr(16) + claimedChunk("iCCP", 0x3FFFFFF0) + end << false;
        QTest::newRow("PNG unknown chunk claiming 1 GB")
            << signature + ihdr(16) + claimedChunk("prVt", 0x3FFFFFF0) + end << false;

        QTest::newRow("progressive JPEG claiming 20000 × 20000")
            << jpegClaiming(true, QSize(20000, 20000)) << true;
        QTest::newRow("JPEG claiming 30000 × 30000") << jpegClaiming(false, QSize(30000, 30000)) << true;
    }

    void hostileFileIsRefusedAtOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, tooLarge);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("avatar.img"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        QElapsedTimer clock;
        clock.start();
        const qint64 peakBefore = peakMemoryKiB();
        const AvatarPicture picture = readAvatarPicture(path, QSize(150, 150), AvatarFit::Contain);
        // Generous bounds: the files refused here used to take 3 to 28 s and up to 2.4 GB.
        QVERIFY2(clock.elapsed() < 1000,
                 qPrintable(QString::number(clock.elapsed()) + QStringLiteral(" ms")));
        QVERIFY2(peakMemoryKiB() - peakBefore < 100 * 1024,
                 qPrintable(QString::number(peakMemoryKiB() - peakBefore) + QStringLiteral(" KiB more")));
        QVERIFY(picture.image.isNull());
        QVERIFY(!picture.error.isEmpty());
        if (tooLarge)
            QVERIFY2(picture.error.contains(QStringLiteral("too large")), qPrintable(picture.error));
        QCOMPARE(draw(path, QSize(80, 80), AvatarImage::Cover).status, AvatarImage::Error);
    }

    void notAPictureIsAnError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QFile png(QDir(fixtures).filePath(QStringLiteral("rgba-8bit.png")));
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray whole = png.readAll();
        QTest::newRow("text named .png") << QByteArray("shopping list: milk, eggs") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("PNG cut short") << whole.left(whole.size() / 2) << true;
        QTest::newRow("PNG with a broken header") << whole.left(20) << true;
        QTest::newRow("file gone") << QByteArray() << false;
    }

    void notAPictureIsAnError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cat.png"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const AvatarPicture picture = readAvatarPicture(path, QSize(80, 80), AvatarFit::Cover);
        QVERIFY(picture.image.isNull());
        QVERIFY(!picture.error.isEmpty());
        QCOMPARE(draw(path, QSize(80, 80), AvatarImage::Cover).status, AvatarImage::Error);
    }
};

QTEST_MAIN(TestAvatarPicture)
#include "tst_avatar_picture.moc"
