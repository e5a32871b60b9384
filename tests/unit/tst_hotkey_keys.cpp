// The one table of hotkey keys: every name the stored hotkey may hold, and the
// code each system registers it by, found again from that code.
#include "hotkey_keys.h"
#include "key_event_name.h"

#include <QSet>
#include <QtTest>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

class TestHotkeyKeys : public QObject
{
    Q_OBJECT

private slots:
    // The names a stored hotkey has always used, in their order.
    void everyStoredNameIsKnown()
    {
        // The order is part of what is checked: seven special keys, then letters, digits and so
        // on. New names may only be added after these.
        QStringList names{u"hyper"_s,  u"superKey"_s, u"fnLock"_s, u"suspend"_s,
                          u"resume"_s, u"sleep"_s,    u"wakeUp"_s};
        // Letters use a capital after "key", from keyA to keyZ.
        for (char c = 'A'; c <= 'Z'; ++c)
            names << u"key"_s + QLatin1Char(c);
        // Digits run 1 to 9 and then 0, as on the keyboard's top row.
        for (const char *digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"})
            names << u"digit"_s + QLatin1StringView(digit);
        names << QStringList{u"enter"_s,     u"escape"_s,    u"backspace"_s,   u"tab"_s,
                             u"space"_s,     u"add"_s,       u"minus"_s,       u"numberSign"_s,
                             u"multiply"_s,  u"equal"_s,     u"bracketLeft"_s, u"bracketRight"_s,
                             u"backslash"_s, u"semicolon"_s, u"quote"_s,       u"backquote"_s,
                             u"comma"_s,     u"period"_s,    u"slash"_s,       u"capsLock"_s};
        for (int f = 1; f <= 12; ++f)
            names << u"f%1"_s.arg(f);
        names << QStringList{u"printScreen"_s,    u"scrollLock"_s, u"pause"_s,        u"insert"_s,
                             u"home"_s,           u"pageUp"_s,     u"delete"_s,       u"end"_s,
                             u"pageDown"_s,       u"arrowRight"_s, u"arrowLeft"_s,    u"arrowDown"_s,
                             u"arrowUp"_s,        u"numLock"_s,    u"numpadDivide"_s, u"numpadMultiply"_s,
                             u"numpadSubtract"_s, u"numpadAdd"_s,  u"numpadEnter"_s};
        for (const char *digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"})
            names << u"numpad"_s + QLatin1StringView(digit);
        names << QStringList{u"numpadDecimal"_s, u"intlBackslash"_s, u"contextMenu"_s, u"power"_s,
                             u"numpadEqual"_s};
        for (int f = 13; f <= 24; ++f)
            names << u"f%1"_s.arg(f);
        names << QStringList{u"open"_s, u"help"_s, u"select"_s, u"again"_s, u"undo"_s,
                             u"cut"_s,  u"copy"_s, u"paste"_s,  u"find"_s,  u"audioVolumeMute"_s};

        QStringList table;
        for (const HotkeyKeys::Key &key : HotkeyKeys::keys())
            table << QLatin1StringView(key.name).toString();
        // Only the leading part of the table is compared. The table may hold more keys after
        // these, but the listed ones may not move.
        QCOMPARE(table.mid(0, names.size()), names);
        // Turning the table into a set must not shrink it, so no name appears twice.
        QCOMPARE(QSet<QString>(table.begin(), table.end()).size(), table.size());

        QStringList modifiers;
        for (const HotkeyKeys::Modifier &modifier : HotkeyKeys::modifiers())
            modifiers << QLatin1StringView(modifier.name).toString();
        // The modifier list must be exactly these six names, in this order.
        QCOMPARE(modifiers,
                 (QStringList{u"capsLock"_s, u"shift"_s, u"control"_s, u"alt"_s, u"meta"_s, u"fn"_s}));
    }

    // Name → code → name, for every key and both systems: a code shared by two
    // names would record one key as the other.
    void everyKeyComesBackFromItsCodes()
    {
        for (const HotkeyKeys::Key &key : HotkeyKeys::keys()) {
            const QString name = QLatin1StringView(key.name).toString();
            // The lookup must return a pointer to this same table entry, not just an equal one.
            QCOMPARE(HotkeyKeys::keyNamed(name), &key);
            // Every key needs an X11 keysym or a Windows virtual key. Only fnLock and resume may
            // have neither.
            QVERIFY2(key.x11Keysym != 0 || key.windowsVirtualKey != 0 || name == u"fnLock"_s ||
                         name == u"resume"_s,
                     qPrintable(name + u" has no code anywhere"_s));
            // A code of zero means "none on this system" and is not looked up. The checks below
            // show that zero finds nothing.
            if (key.x11Keysym)
                QCOMPARE(HotkeyKeys::keyForX11Keysym(key.x11Keysym), &key);
            if (key.windowsVirtualKey)
                QCOMPARE(HotkeyKeys::keyForWindowsVirtualKey(key.windowsVirtualKey), &key);
        }
        QCOMPARE(HotkeyKeys::keyForX11Keysym(0), nullptr);
        QCOMPARE(HotkeyKeys::keyForWindowsVirtualKey(0), nullptr);
        // Lookups by name are case-sensitive, for keys and modifiers alike.
        QCOMPARE(HotkeyKeys::keyNamed(u"keyp"), nullptr);
        QCOMPARE(HotkeyKeys::modifierNamed(u"Control"), nullptr);
    }

    // The written-out codes against X11's own headers, a sample of each kind.
    void x11CodesMatchTheSystemHeaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("keysym");
        // Letter keys map to the lower-case keysym, so keyP gives XK_p.
        QTest::newRow("letter") << u"keyP"_s << uint(XK_p);
        QTest::newRow("digit") << u"digit0"_s << uint(XK_0);
        QTest::newRow("F1") << u"f1"_s << uint(XK_F1);
        QTest::newRow("F24") << u"f24"_s << uint(XK_F24);
        // Several names differ from X11's own: pageUp is XK_Prior, again is XK_Redo and superKey
        // is the left Super key.
        QTest::newRow("page up") << u"pageUp"_s << uint(XK_Prior);
        QTest::newRow("keypad 7") << u"numpad7"_s << uint(XK_KP_7);
        QTest::newRow("keypad enter") << u"numpadEnter"_s << uint(XK_KP_Enter);
        QTest::newRow("context menu") << u"contextMenu"_s << uint(XK_Menu);
        QTest::newRow("again") << u"again"_s << uint(XK_Redo);
        QTest::newRow("mute") << u"audioVolumeMute"_s << uint(XF86XK_AudioMute);
        QTest::newRow("power") << u"power"_s << uint(XF86XK_PowerOff);
        QTest::newRow("super") << u"superKey"_s << uint(XK_Super_L);
    }
    void x11CodesMatchTheSystemHeaders()
    {
        QFETCH(QString, name);
        QFETCH(uint, keysym);
        const HotkeyKeys::Key *key = HotkeyKeys::keyNamed(name);
        QVERIFY(key);
        QCOMPARE(key->x11Keysym, keysym);
    }

    void qtKeysNameLettersDigitsAndFunctionKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("name");
        QTest::newRow("A") << int(Qt::Key_A) << u"keyA"_s;
        QTest::newRow("Z") << int(Qt::Key_Z) << u"keyZ"_s;
        QTest::newRow("0") << int(Qt::Key_0) << u"digit0"_s;
        QTest::newRow("F24") << int(Qt::Key_F24) << u"f24"_s;
        // Only letters, digits and F1–F24 get a name from a Qt key. F25 and shifted symbols such
        // as "!" give an empty string.
        QTest::newRow("F25 has no name") << int(Qt::Key_F25) << QString();
        QTest::newRow("shifted 1 is not a digit") << int(Qt::Key_Exclam) << QString();
    }
    void qtKeysNameLettersDigitsAndFunctionKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, name);
        QCOMPARE(HotkeyKeys::nameOfQtKey(qtKey), name);
        // Every name returned for a Qt key must also be in the key table.
        if (!name.isEmpty())
            QVERIFY(HotkeyKeys::keyNamed(name));
    }
};

QTEST_GUILESS_MAIN(TestHotkeyKeys)
#include "tst_hotkey_keys.moc"
