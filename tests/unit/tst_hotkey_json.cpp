// The stored form of a hotkey: written compact with its members in a fixed
// order, read back strictly, and the default that stands in for a missing or
// unreadable one.
#include "hotkey.h"

#include <QUuid>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The text must parse to a non-null UUID of the random kind (version 4) and print back identically
// without braces. Braced text fails, and so does any other form that QUuid would print
// differently.
bool isFreshUuid(const QString &text)
{
    const QUuid uuid(text);
    return !uuid.isNull() && uuid.version() == QUuid::Random && uuid.toString(QUuid::WithoutBraces) == text;
}

} // namespace

class TestHotkeyJson : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a Hotkey with the exact text toJson must give. The members are keyCode,
    // modifiers, identifier and scope, in that order, with no white space.
    void written_data()
    {
        QTest::addColumn<Hotkey>("hotkey");
        QTest::addColumn<QString>("json");
        QTest::newRow("default shape")
            << Hotkey{u"keyP"_s, {u"control"_s, u"alt"_s}, u"id-1"_s, Hotkey::Scope::System}
            << uR"({"keyCode":"keyP","modifiers":["control","alt"],"identifier":"id-1","scope":"system"})"_s;
        QTest::newRow("modifiers keep their order")
            << Hotkey{u"keyK"_s, {u"shift"_s, u"control"_s}, u"x"_s, Hotkey::Scope::System}
            << uR"({"keyCode":"keyK","modifiers":["shift","control"],"identifier":"x","scope":"system"})"_s;
        QTest::newRow("no modifiers, in-app")
            << Hotkey{u"f5"_s, {}, u"x"_s, Hotkey::Scope::InApp}
            << uR"({"keyCode":"f5","modifiers":[],"identifier":"x","scope":"inapp"})"_s;
        // The identifier a"b\c is written as a\"b\\c, with the quote and the backslash each
        // escaped by a backslash.
        QTest::newRow("identifier escaped")
            << Hotkey{u"space"_s, {u"meta"_s}, u"a\"b\\c"_s, Hotkey::Scope::System}
            << u"{\"keyCode\":\"space\",\"modifiers\":[\"meta\"],\"identifier\":\"a\\\"b\\\\c\",\"scope\":\"system\"}"_s;
    }
    // Both directions are checked. The text must match exactly, and fromJson on that text must
    // give back an equal Hotkey, so every written form stays readable.
    void written()
    {
        QFETCH(Hotkey, hotkey);
        QFETCH(QString, json);
        QCOMPARE(hotkey.toJson(), json);
        QCOMPARE(Hotkey::fromJson(json), std::optional<Hotkey>(hotkey));
    }

    void read_data()
    {
        QTest::addColumn<QString>("json");
        // Empty key: unreadable. An identifier "fresh" must be a new v4 UUID.
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("inApp");

        const QStringList ctrlAlt{u"control"_s, u"alt"_s};
        // Every row up to "identifier a number" must be refused. They cover text that is not an
        // object, a key or modifier that is unknown or differs only in case, values that are not
        // strings, and modifiers that are missing or not an array.
        QTest::newRow("not JSON") << u"ctrl+alt+p"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("empty text") << QString() << QString() << QStringList() << QString() << false;
        QTest::newRow("an array") << uR"(["keyP"])"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("unknown key") << uR"({"keyCode":"keyÄ","modifiers":[]})"_s << QString()
                                     << QStringList() << QString() << false;
        QTest::newRow("key in other case")
            << uR"({"keyCode":"KeyP","modifiers":[]})"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("key not a string")
            << uR"({"keyCode":80,"modifiers":[]})"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("Control with a capital")
            << uR"({"keyCode":"keyP","modifiers":["Control","alt"],"identifier":"i","scope":"system"})"_s
            << QString() << QStringList() << QString() << false;
        QTest::newRow("unknown modifier") << uR"({"keyCode":"keyP","modifiers":["super"]})"_s << QString()
                                          << QStringList() << QString() << false;
        QTest::newRow("modifier not a string")
            << uR"({"keyCode":"keyP","modifiers":[4]})"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("modifiers missing")
            << uR"({"keyCode":"keyP"})"_s << QString() << QStringList() << QString() << false;
        QTest::newRow("modifiers not an array") << uR"({"keyCode":"keyP","modifiers":"control"})"_s
                                                << QString() << QStringList() << QString() << false;
        QTest::newRow("identifier a number") << uR"({"keyCode":"keyP","modifiers":[],"identifier":7})"_s
                                             << QString() << QStringList() << QString() << false;

        // Scope is lenient where keys and modifiers are strict. Only the exact "inapp" gives
        // InApp, while "InApp" or a missing scope falls back to System instead of failing.
        QTest::newRow("in-app")
            << uR"({"keyCode":"keyP","modifiers":["control","alt"],"identifier":"i","scope":"inapp"})"_s
            << u"keyP"_s << ctrlAlt << u"i"_s << true;
        QTest::newRow("other scope is system")
            << uR"({"keyCode":"keyP","modifiers":["control","alt"],"identifier":"i","scope":"InApp"})"_s
            << u"keyP"_s << ctrlAlt << u"i"_s << false;
        QTest::newRow("scope missing")
            << uR"({"keyCode":"keyP","modifiers":["control","alt"],"identifier":"i"})"_s << u"keyP"_s
            << ctrlAlt << u"i"_s << false;
        // A missing or null identifier is not an error; the reader gives a new random UUID
        // instead. A numeric identifier, as in the row above, is refused.
        QTest::newRow("identifier missing")
            << uR"({"keyCode":"f12","modifiers":["shift","meta"],"scope":"system"})"_s << u"f12"_s
            << QStringList{u"shift"_s, u"meta"_s} << u"fresh"_s << false;
        QTest::newRow("identifier null") << uR"({"keyCode":"digit0","modifiers":[],"identifier":null})"_s
                                         << u"digit0"_s << QStringList() << u"fresh"_s << false;
        // Member order and white space between tokens do not matter to the reader.
        QTest::newRow("members in any order, white space")
            << u"{ \"scope\": \"inapp\",\n \"identifier\": \"i\", \"modifiers\": [\"fn\", \"capsLock\"], \"keyCode\": \"audioVolumeMute\" }"_s
            << u"audioVolumeMute"_s << QStringList{u"fn"_s, u"capsLock"_s} << u"i"_s << true;
    }
    void read()
    {
        QFETCH(QString, json);
        QFETCH(QString, keyCode);
        QFETCH(QStringList, modifiers);
        QFETCH(QString, identifier);
        QFETCH(bool, inApp);

        const std::optional<Hotkey> read = Hotkey::fromJson(json);
        // An empty keyCode column marks a row that must be refused. The test returns there, so the
        // other columns of such rows are never read.
        if (keyCode.isEmpty()) {
            QVERIFY2(!read, qPrintable(json));
            return;
        }
        QVERIFY2(read, qPrintable(json));
        QCOMPARE(read->keyCode, keyCode);
        QCOMPARE(read->modifiers, modifiers);
        // A newly made UUID cannot be known in advance, so "fresh" is checked by form rather than
        // by value.
        if (identifier == u"fresh"_s)
            QVERIFY2(isFreshUuid(read->identifier), qPrintable(read->identifier));
        else
            QCOMPARE(read->identifier, identifier);
        QCOMPARE(read->scope, inApp ? Hotkey::Scope::InApp : Hotkey::Scope::System);
    }

    // Two calls must give different identifiers, so each default hotkey gets its own new UUID
    // rather than sharing one.
    void defaultIsCtrlAltPWithAFreshIdentifierEachTime()
    {
        const Hotkey first = Hotkey::defaultHotkey();
        const Hotkey second = Hotkey::defaultHotkey();
        QCOMPARE(first.keyCode, u"keyP"_s);
        QCOMPARE(first.modifiers, (QStringList{u"control"_s, u"alt"_s}));
        QCOMPARE(first.scope, Hotkey::Scope::System);
        QVERIFY(isFreshUuid(first.identifier));
        QVERIFY(isFreshUuid(second.identifier));
        QVERIFY(first.identifier != second.identifier);
    }
};

// Reading and writing need no GUI, so the test runs without one.
QTEST_GUILESS_MAIN(TestHotkeyJson)
#include "tst_hotkey_json.moc"
