// The default pet's artwork as rlottie plays it: one timeline holding a named
// segment per mood. Frames are drawn at 150 px, the size the pet is shown at.
// tests/fixtures/pet holds frames rlottie drew from earlier versions of the file:
// idle's from before the moods were added, the others' from before thinking was,
// so a new mood is known to leave the ones before it as they were.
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

// Opaque white pixels in `area` of a frame.
int whites(const QImage &frame, const QRect &area)
{
    int count = 0;
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int col = area.left(); col <= area.right(); ++col) {
            const QRgb p = frame.pixel(col, row);
            if (qAlpha(p) == 255 && qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245)
                ++count;
        }
    return count;
}

// Around the face: the whites of open eyes.
const QRect eyes(54, 50, 46, 28);
// Above the car's nose, where nothing of the car reaches: a thought bubble.
const QRect aboveTheNose(100, 4, 46, 30);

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
        QTest::newRow("thinking") << QStringLiteral("thinking") << true;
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

    // Talking and thinking take over from idle at the end of its loop, and thinking
    // gives way at the end of its own: those frames are idle's first, so nothing jumps.
    void seamsMatchIdle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("last"); // else the first frame

        QTest::newRow("talking begins") << QStringLiteral("talking") << false;
        QTest::newRow("thinking begins") << QStringLiteral("thinking") << false;
        QTest::newRow("thinking ends") << QStringLiteral("thinking") << true;
    }

    void seamsMatchIdle()
    {
        QFETCH(QString, name);
        QFETCH(bool, last);
        const auto pet = loadPet();
        QVERIFY(pet);
        const Segment own = findSegment(*pet, name);
        QVERIFY2(own.start >= 0, "no marker of that name");
        QVERIFY(visiblyDifferent(render(*pet, last ? own.end - 1 : own.start),
                                 render(*pet, idleStart(*pet))) <= sameTolerance);
    }

    // A new mood goes after the others: every frame before it looks as it did, where it was.
    void framesAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frame"); // in the mood
        QTest::addColumn<int>("at");    // in the timeline
        QTest::newRow("idle, resting") << QStringLiteral("idle") << 0 << 0;
        QTest::newRow("idle, bobbing up, a puff") << QStringLiteral("idle") << 13 << 13;
        QTest::newRow("idle, blinking") << QStringLiteral("idle") << 36 << 36;
        QTest::newRow("talking, mouth wide") << QStringLiteral("talking") << 12 << 73;
        QTest::newRow("alert, mid-hop") << QStringLiteral("alert") << 7 << 109;
        QTest::newRow("celebrate, mid-bounce") << QStringLiteral("celebrate") << 5 << 148;
        QTest::newRow("sleep, two Zs") << QStringLiteral("sleep") << 13 << 197;
        QTest::newRow("wake, yawning") << QStringLiteral("wake") << 9 << 274;
    }

    void framesAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(int, frame);
        QFETCH(int, at);
        const auto pet = loadPet();
        QVERIFY(pet);
        QCOMPARE(findSegment(*pet, name).start + frame, at);
        const QImage drawn(
            TestPaths::supportFile(QStringLiteral("../fixtures/pet/%1-%2.png").arg(name).arg(frame)));
        QVERIFY(!drawn.isNull());
        QVERIFY(visiblyDifferent(render(*pet, at), drawn) <= sameTolerance);
    }

    void asleepEyesClosed()
    {
        const auto pet = loadPet();
        QVERIFY(pet);
        const int open = whites(render(*pet, idleStart(*pet)), eyes);
        QVERIFY2(open > 60, "the eye area has moved: check the rectangle `eyes`");
        const Segment sleep = findSegment(*pet, QStringLiteral("sleep"));
        QVERIFY(sleep.start >= 0);
        for (int frame = sleep.start; frame < sleep.end; ++frame)
            QVERIFY2(whites(render(*pet, frame), eyes) < open / 10, qPrintable(QString::number(frame)));
    }

    void thinkingShowsAThought()
    {
        const auto pet = loadPet();
        QVERIFY(pet);
        QCOMPARE(whites(render(*pet, idleStart(*pet)), aboveTheNose), 0);
        const Segment thinking = findSegment(*pet, QStringLiteral("thinking"));
        QVERIFY(thinking.start >= 0);
        // The middle of the loop, between the bubble's coming and going.
        const int length = thinking.end - thinking.start;
        for (int frame = thinking.start + length / 4; frame < thinking.end - length / 4; ++frame)
            QVERIFY2(whites(render(*pet, frame), aboveTheNose) > 300, qPrintable(QString::number(frame)));
    }
};

QTEST_GUILESS_MAIN(TestPetArtwork)
#include "tst_pet_artwork.moc"
