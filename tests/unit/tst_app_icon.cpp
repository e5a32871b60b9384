// Pawlet's window (and tray) icon: the installed theme's entry when the desktop
// has one, else the sizes built into the program, so a run from the build folder
// or a desktop without the icon still shows the pet rather than a blank square.
#include "app_icon.h"

#include <QtTest>
#include <optional>

class TestAppIcon : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_themes; // a fresh, empty theme folder per test

    // A hicolor theme holding one 48 px icon under the application id, filled with colour.
    void installThemeIcon(const QColor &colour)
    {
        const QString theme = m_themes->path() + QStringLiteral("/hicolor");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(theme + QStringLiteral("/48x48/apps/" PAWLET_APP_ID ".png")));
    }

private slots:
    void init()
    {
        m_themes.emplace();
        QVERIFY(m_themes->isValid());
        QIcon::setThemeSearchPaths({m_themes->path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void withoutAThemeIconTheBuiltInSizesServe()
    {
        const QIcon icon = applicationIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        // Sharp in the tray and in a dock: the smallest and largest renderings are there.
        QVERIFY2(sizes.contains(QSize(16, 16)), qPrintable(QDebug::toString(sizes)));
        QVERIFY2(sizes.contains(QSize(256, 256)), qPrintable(QDebug::toString(sizes)));
    }

    // The built-in sizes are read when asked for: any size gets the picture, from
    // the nearest larger rendering, and none is blown up beyond the largest.
    void everySizeAskedForGetsThePicture_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        QTest::newRow("a rendered size") << 48 << 48;
        QTest::newRow("between two renderings") << 40 << 40;
        QTest::newRow("below the smallest") << 8 << 8;
        QTest::newRow("beyond the largest") << 512 << 256;
    }
    void everySizeAskedForGetsThePicture()
    {
        QFETCH(int, asked);
        QFETCH(int, given);
        const QPixmap pixmap = applicationIcon().pixmap(asked);
        QCOMPARE(pixmap.size(), QSize(given, given));
        QVERIFY(pixmap.toImage().pixelColor(given / 2, given / 2).alpha() > 0);
    }

    void theInstalledThemeIconIsPreferred()
    {
        installThemeIcon(Qt::red);
        const QIcon icon = applicationIcon();
        QCOMPARE(icon.name(), QStringLiteral(PAWLET_APP_ID));
        QCOMPARE(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::red));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
