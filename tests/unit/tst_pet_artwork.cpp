// The default pet's artwork as rlottie plays it: one timeline holding a named
// segment per mood. Frames are drawn at 150 px, the size the pet is shown at.
// tests/fixtures/pet holds idle frames rlottie drew from the file before the
// moods were added, so the idle loop is known to look as it always did.
#include "test_paths.h"

#include <QFile>
#include <QImage>
#include <QtTest>
#include <memory>
#include <rlottie.h>

namespace {

constexpr int side = 150;

struct Segment
{
    int start = -1;
    int end = -1; // the frame after the last, as rlottie reports a marker
};

std::unique_ptr<rlottie::Animation> loadPet()
{
    QFile file(TestPaths::supportFile(QStringLiteral("../../assets/pet/car_pet.json")));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // No cache: each test function reads the file as shipped.
    return rlottie::Animation::loadFromData(file.readAll().toStdString(), "", "", false);
}

Segment findSegment(const rlottie::Animation &pet, const QString &name)
{
    for (const auto &[markerName, start, end] : pet.markers())
        if (QString::fromStdString(markerName) == name)
            return {start, end};
    return {};
}

int idleStart(const rlottie::Animation &pet)
{
    return findSegment(pet, QStringLiteral("idle")).start;
}

QImage render(rlottie::Animation &pet, int frame)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), side, side,
                             size_t(image.bytesPerLine()));
    pet.renderSync(size_t(frame), surface);
    return image;
}

// Pixels that differ by more than anti-aliasing noise in any channel.
int visiblyDifferent(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (x.size() != y.size())
        return x.width() * x.height();
    int count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const auto far = [](int u, int v) { return std::abs(u - v) > 12; };
            if (far(qRed(p), qRed(q)) || far(qGreen(p), qGreen(q)) || far(qBlue(p), qBlue(q)) ||
                far(qAlpha(p), qAlpha(q)))
                ++count;
        }
    return count;
}

// Opaque white pixels around the face: the whites of open eyes.
int eyeWhites(const QImage &frame)
{
    int count = 0;
    for (int row = 50; row < 78; ++row)
        for (int col = 54; col < 100; ++col) {
            const QRgb p = frame.pixel(col, row);
            if (qAlpha(p) == 255 && qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245)
                ++count;
        }
    return count;
}

constexpr int sameTolerance = 8; // pixels

} // namespace

class TestPetArtwork : public QObject
{
    Q_OBJECT

private slots:
    void mood_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loops");

        QTest::newRow("idle") << QStringLiteral("idle") << true;
        QTest::newRow("talking") << QStringLiteral("talking") << true;
        QTest::newRow("alert") << QStringLiteral("alert") << true;
        QTest::newRow("celebrate") << QStringLiteral("celebrate") << true;
        QTest::newRow("sleep") << QStringLiteral("sleep") << true;
        QTest::newRow("wake") << QStringLiteral("wake") << false;
    }

    void mood()
    {
        QFETCH(QString, name);
        QFETCH(bool, loops);

        const auto pet = loadPet();
        QVERIFY(pet);
        const Segment own = findSegment(*pet, name);
        QVERIFY2(own.start >= 0, "no marker of that name");
        QVERIFY(own.end > own.start + 1);
        QVERIFY(size_t(own.end) <= pet->totalFrame());
        for (const auto &[other, start, end] : pet->markers())
            if (QString::fromStdString(other) != name)
                QVERIFY2(end <= own.start || start >= own.end, other.c_str());

        if (loops) {
            // The frame after a loop's last is its first again: no seam.
            QVERIFY(size_t(own.end) < pet->totalFrame());
            QVERIFY(visiblyDifferent(render(*pet, own.start), render(*pet, own.end)) <= sameTolerance);
        } else {
            // Played once before idle: it comes to rest on idle's first frame.
            QVERIFY(visiblyDifferent(render(*pet, own.end - 1), render(*pet, idleStart(*pet))) <=
                    sameTolerance);
        }
    }

    void idleAsDrawn_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("resting") << 0;
        QTest::newRow("bobbing up, a puff") << 13;
        QTest::newRow("blinking") << 36;
    }

    void idleAsDrawn()
    {
        QFETCH(int, frame);
        const auto pet = loadPet();
        QVERIFY(pet);
        const QImage drawn(TestPaths::supportFile(QStringLiteral("../fixtures/pet/idle-%1.png").arg(frame)));
        QVERIFY(!drawn.isNull());
        QVERIFY(visiblyDifferent(render(*pet, idleStart(*pet) + frame), drawn) <= sameTolerance);
    }

    void asleepEyesClosed()
    {
        const auto pet = loadPet();
        QVERIFY(pet);
        const int open = eyeWhites(render(*pet, idleStart(*pet)));
        QVERIFY2(open > 60, "the eye area has moved: check the rectangle in eyeWhites()");
        const Segment sleep = findSegment(*pet, QStringLiteral("sleep"));
        QVERIFY(sleep.start >= 0);
        for (int frame = sleep.start; frame < sleep.end; ++frame)
            QVERIFY2(eyeWhites(render(*pet, frame)) < open / 10, qPrintable(QString::number(frame)));
    }
};

QTEST_GUILESS_MAIN(TestPetArtwork)
#include "tst_pet_artwork.moc"
