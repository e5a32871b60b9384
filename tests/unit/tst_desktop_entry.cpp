// The autostart entry's Exec line: any path the executable may sit at comes
// back whole through the Desktop Entry quoting and the key file's escapes.
#include "desktop_entry.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void execArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // The path is put in double quotes even when nothing in it needs quoting.
        QTest::newRow("plain") << u"/usr/bin/pawlet"_s << u"\"/usr/bin/pawlet\""_s;
        QTest::newRow("spaces") << u"/home/a b/My Apps/pawlet"_s << u"\"/home/a b/My Apps/pawlet\""_s;
        // Each quote gets a backslash for the Exec quoting, and that backslash is doubled for the
        // key file, so " becomes \\" in the file.
        QTest::newRow("double quote") << u"/opt/\"x\"/pawlet"_s << u"\"/opt/\\\\\"x\\\\\"/pawlet\""_s;
        // $ and ` are escaped twice in the same way as a quote, so inside the quotes they stay
        // plain characters.
        QTest::newRow("dollar and backtick")
            << u"/opt/$HOME/`id`/pawlet"_s << u"\"/opt/\\\\$HOME/\\\\`id\\\\`/pawlet\""_s;
        // \ is escaped for the quoting, and that again for the key file: four.
        QTest::newRow("backslash") << u"/opt/a\\b/pawlet"_s << u"\"/opt/a\\\\\\\\b/pawlet\""_s;
        // % is doubled so that %u is read as a literal and not as a field code.
        QTest::newRow("percent is not a field code") << u"/opt/100%u/pawlet"_s << u"\"/opt/100%%u/pawlet\""_s;
        // These characters need no escape inside double quotes and are written as they are.
        QTest::newRow("single quote, semicolon, ampersand")
            << u"/opt/it's;&|<>*?#()~/pawlet"_s << u"\"/opt/it's;&|<>*?#()~/pawlet\""_s;
        // A newline and a tab are written as the key file escapes \n and \t.
        QTest::newRow("newline and tab") << u"/opt/a\nb\tc/pawlet"_s << u"\"/opt/a\\nb\\tc/pawlet\""_s;
        QTest::newRow("non-ASCII") << u"/home/zoë/Программы/pawlet"_s << u"\"/home/zoë/Программы/pawlet\""_s;
    }
    void execArgument()
    {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(DesktopEntry::execArgument(path), written);
    }

    void aPathWithAPercentSignStartsThroughTheShell()
    {
        QCOMPARE(DesktopEntry::execLine(u"/opt/pawlet"_s), u"\"/opt/pawlet\""_s);
        // With a % in the path, the program named in Exec is /bin/sh, and the path (its % doubled)
        // is passed as $0 and started by exec "$0".
        QCOMPARE(DesktopEntry::execLine(u"/opt/100%/pawlet"_s),
                 u"\"/bin/sh\" \"-c\" \"exec \\\\\"\\\\$0\\\\\"\" \"/opt/100%%/pawlet\""_s);
    }

    void autostartEntryNamesTheProgramAndStartsIt()
    {
        const QString entry = QString::fromUtf8(
            DesktopEntry::autostartEntry(u"Pawlet AI"_s, u"/opt/my apps/pawlet"_s, u"org.example.Pet"_s));
        // The entry is compared byte for byte, and Exec carries the quoted path just as
        // execArgument writes it.
        QCOMPARE(entry, u"[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Pawlet AI\n"
                        "Exec=\"/opt/my apps/pawlet\"\n"
                        "Icon=org.example.Pet\n"
                        "Terminal=false\n"
                        "X-GNOME-Autostart-enabled=true\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
