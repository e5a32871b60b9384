// How the settings page names a hotkey.
#include "hotkey_text.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestHotkeyText : public QObject
{
    Q_OBJECT

private slots:
    // Rows give a stored key code, its stored modifier names and the label the page shows.
    void format_data()
    {
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QString>("text");
#ifdef Q_OS_WIN
        // The label for the "meta" modifier differs by platform, so the expected text is built at
        // run time.
        const QString systemKey = u"Win"_s;
#else
        const QString systemKey = u"Super"_s;
#endif
        // An empty key code reads "Not set" whatever modifiers are stored.
        QTest::newRow("none") << u""_s << QStringList{u"control"_s} << u"Not set"_s;
        QTest::newRow("default") << u"keyP"_s << QStringList{u"control"_s, u"alt"_s} << u"Ctrl + Alt + P"_s;
        QTest::newRow("fixed order") << u"f5"_s << QStringList{u"meta"_s, u"shift"_s}
                                     << u"Shift + "_s + systemKey + u" + F5"_s;
        QTest::newRow("all four, reversed")
            << u"keyK"_s << QStringList{u"meta"_s, u"shift"_s, u"alt"_s, u"control"_s}
            << u"Ctrl + Alt + Shift + "_s + systemKey + u" + K"_s;
        // Modifier names outside the four known ones are dropped from the label.
        QTest::newRow("caps lock and fn add nothing")
            << u"keyA"_s << QStringList{u"capsLock"_s, u"fn"_s} << u"A"_s;
        // A code without the "key" prefix is upper-cased whole: "digit1" becomes "DIGIT1".
        QTest::newRow("digit") << u"digit1"_s << QStringList{u"control"_s} << u"Ctrl + DIGIT1"_s;
        QTest::newRow("space") << u"space"_s << QStringList{} << u"SPACE"_s;
        // "Key" at the end of "superKey" is kept, so the whole code is upper-cased.
        QTest::newRow("only a leading key goes") << u"superKey"_s << QStringList{} << u"SUPERKEY"_s;
    }

    void format()
    {
        QFETCH(QString, keyCode);
        QFETCH(QStringList, modifiers);
        QFETCH(QString, text);
        QCOMPARE(formatHotkey(keyCode, modifiers), text);
    }
};

QTEST_GUILESS_MAIN(TestHotkeyText)
#include "tst_hotkey_text.moc"
