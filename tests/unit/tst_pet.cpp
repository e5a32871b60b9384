// The pet window's rules: the motion curves, where the window may go, and which
// avatar a stored path gives.
#include "app_owned.h"
#include "avatar_choice.h"
#include "pet_animation.h"
#include "pet_motion.h"
#include "pet_window_state.h"
#include "window_placement.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Needed so that Kind can serve as a QTest data column.
Q_DECLARE_METATYPE(AvatarChoice::Kind)

class TestPet : public QObject
{
    Q_OBJECT

private slots:
    void curvesAtChosenTimes_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<double>("expected");
        // Bob: 1500 ms a sweep, -8 → +8 and back, cosine ease.
        QTest::newRow("bob start") << "bob" << qint64(0) << -8.0;
        // At 375 ms, a quarter of the 1500 ms sweep, the phase is π/4: -8 + 16·(1 − cos π/4)/2 ≈
        // -5.657.
        QTest::newRow("bob quarter sweep")
            << "bob" << qint64(375) << -8.0 + 16.0 * (1 - std::cos(M_PI / 4)) / 2;
        QTest::newRow("bob mid sweep") << "bob" << qint64(750) << 0.0;
        QTest::newRow("bob top") << "bob" << qint64(1500) << 8.0;
        QTest::newRow("bob coming back") << "bob" << qint64(2250) << 0.0;
        QTest::newRow("bob full cycle") << "bob" << qint64(3000) << -8.0;
        // At 3750 ms, 750 ms into the second 3000 ms cycle, the value is mid-sweep again.
        QTest::newRow("bob next cycle") << "bob" << qint64(3750) << 0.0;
        // Shake: 100 ms a sweep, -10 → +10, linear.
        QTest::newRow("shake start") << "shake" << qint64(0) << -10.0;
        QTest::newRow("shake 25 ms") << "shake" << qint64(25) << -5.0;
        QTest::newRow("shake end of sweep") << "shake" << qint64(100) << 10.0;
        // At 175 ms the curve is 75 ms into the return sweep: 10 − 20·0.75 = -5.
        QTest::newRow("shake back") << "shake" << qint64(175) << -5.0;
        QTest::newRow("shake cycle") << "shake" << qint64(200) << -10.0;
        // Pulse: 800 ms a sweep, 1.0 → 1.15, cubic Bézier ease-in-out.
        QTest::newRow("pulse start") << "pulse" << qint64(0) << 1.0;
        // The ease is symmetric, so half the time gives half the rise: 1.0 + 0.15·0.5 = 1.075.
        QTest::newRow("pulse mid sweep") << "pulse" << qint64(400) << 1.075;
        QTest::newRow("pulse quarter") << "pulse" << qint64(200) << 1.0 + 0.15 * 0.12916;
        QTest::newRow("pulse largest") << "pulse" << qint64(800) << 1.15;
        QTest::newRow("pulse back at start") << "pulse" << qint64(1600) << 1.0;
    }

    void curvesAtChosenTimes()
    {
        QFETCH(QString, curve);
        QFETCH(qint64, ms);
        QFETCH(double, expected);
        const double value = curve == QLatin1String("bob")     ? PetCurves::bob(ms)
                             : curve == QLatin1String("shake") ? PetCurves::shake(ms)
                                                               : PetCurves::pulse(ms);
        // The 1e-3 margin absorbs floating-point error and the rounded constant in "pulse
        // quarter"; on failure the actual value is printed.
        QVERIFY2(std::abs(value - expected) < 1e-3, qPrintable(QString::number(value)));
    }

    void stateChoosesTheMotion()
    {
        // The motion follows the application's animation state.
        PetAnimation animation(nullptr);
        const AppOwned<PetAnimation>::Hold held(animation);
        PetMotion motion;
        QSignalSpy moved(&motion, &PetMotion::moved);
        // Each state drives one channel and puts the others at rest (0 offset, scale 1). Idle bobs
        // on Y, so at 1500 ms the offset is 8.
        motion.update(1500, PetAnimation::State::Idle);
        QCOMPARE(motion.offsetY(), 8.0);
        QCOMPARE(motion.offsetX(), 0.0);
        QCOMPARE(motion.scale(), 1.0);
        motion.update(100, PetAnimation::State::Alert);
        QCOMPARE(motion.offsetX(), 10.0);
        QCOMPARE(motion.offsetY(), 0.0);
        motion.update(800, PetAnimation::State::Talking);
        QCOMPARE(motion.scale(), 1.15);
        QCOMPARE(motion.offsetX(), 0.0);
        // The signal fired once for each of the three updates above, since each one changed the
        // picture.
        QCOMPARE(moved.size(), 3);
        // The same picture again redraws nothing.
        motion.update(800 + 1600, PetAnimation::State::Talking);
        QCOMPARE(moved.size(), 3);
        // Thinking, it sways from side to side.
        motion.update(1500, PetAnimation::State::Thinking);
        // At 1500 ms the sway reaches 8, the value of bob's top, on X instead of Y.
        QCOMPARE(motion.offsetX(), 8.0);
        QCOMPARE(motion.offsetY(), 0.0);
        QCOMPARE(motion.scale(), 1.0);
        // Driving the motion only through update() leaves running() false.
        QVERIFY(!motion.running());
    }

    void windowStaysReachable_data()
    {
        const QRect main(0, 0, 1280, 800);
        // The right screen starts at x 1280, just past the main one.
        const QRect right(1280, 0, 1920, 1080);
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QRect(100, 100, 150, 150) << QList<QRect>{main} << QPoint(100, 100);
        QTest::newRow("on the second screen")
            << QRect(2000, 500, 150, 150) << QList<QRect>{main, right} << QPoint(2000, 500);
        // With the right screen gone the window is pulled inside main: x = 1280 − 150 = 1130, and
        // y 500 already fits.
        QTest::newRow("second screen unplugged")
            << QRect(2000, 500, 150, 150) << QList<QRect>{main} << QPoint(1130, 500);
        // Both axes are clamped: x = 1280 − 150 = 1130 and y = 800 − 150 = 650.
        QTest::newRow("resolution shrank")
            << QRect(5000, 3000, 150, 150) << QList<QRect>{main} << QPoint(1130, 650);
        QTest::newRow("above and left") << QRect(-400, -20, 150, 150) << QList<QRect>{main} << QPoint(0, 0);
        // The centre x is 1200 + 75 = 1275, which is on main, so the right edge is clamped to
        // main: 1130.
        QTest::newRow("straddling two screens") << QRect(1200, 10, 150, 150) << QList<QRect>{main, right}
                                                << QPoint(1130, 10); // the screen holding its centre
        // A window wider than the screen is pinned to the screen's left edge.
        QTest::newRow("larger than the screen")
            << QRect(50, 50, 2000, 150) << QList<QRect>{main} << QPoint(0, 50);
    }

    void windowStaysReachable()
    {
        QFETCH(QRect, wanted);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, expected);
        QCOMPARE(visiblePosition(wanted, screens), expected);
    }

    void avatarForStoredPath_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<AvatarChoice::Kind>("expected");
        // DefaultPet when there is no path, or the path is missing or a folder; Unreadable when a
        // file exists but does not decode; Image when it decodes.
        QTest::newRow("no custom avatar") << QString() << AvatarChoice::Kind::DefaultPet;
        QTest::newRow("deleted file") << "gone.png" << AvatarChoice::Kind::DefaultPet;
        QTest::newRow("folder") << "folder" << AvatarChoice::Kind::DefaultPet;
        QTest::newRow("not an image") << "notes.png" << AvatarChoice::Kind::Unreadable;
        QTest::newRow("png") << "cat.png" << AvatarChoice::Kind::Image;
        QTest::newRow("jpeg") << "cat.jpg" << AvatarChoice::Kind::Image;
    }

    void avatarForStoredPath()
    {
        QFETCH(QString, file);
        QFETCH(AvatarChoice::Kind, expected);
        QTemporaryDir dir;
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("cat.png"))));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("cat.jpg"))));
        // A .png name on plain text, so the suffix alone cannot make a file an Image.
        QFile notes(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture at all") > 0);
        notes.close();
        QDir(dir.path()).mkdir(QStringLiteral("folder"));

        // An empty column means no stored path at all (nullopt); anything else is a file inside
        // the temporary folder.
        const std::optional<QString> path =
            file.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(file));
        const AvatarChoice choice = AvatarChoice::forPath(path);
        QCOMPARE(choice.kind, expected);
    }

    void windowSideFromStoredSize_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("side");
        // 200.4 gives 200, while NaN, zero and 1e9 all fall back to the default of 150.
        QTest::newRow("default") << 150.0 << 150;
        QTest::newRow("larger pet") << 200.4 << 200;
        QTest::newRow("never stored (NaN)") << std::numeric_limits<double>::quiet_NaN() << 150;
        QTest::newRow("zero") << 0.0 << 150;
        QTest::newRow("huge") << 1e9 << 150;
    }

    void windowSideFromStoredSize()
    {
        QFETCH(double, stored);
        QFETCH(int, side);
        QCOMPARE(petWindowSide(stored), side);
    }
};

QTEST_GUILESS_MAIN(TestPet)
#include "tst_pet.moc"
