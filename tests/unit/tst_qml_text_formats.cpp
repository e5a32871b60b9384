// Text that users or servers wrote is shown as plain text in every QML file of
// the program. Qt's Text and Label guess rich text by default: a title such as
// "Call <u>mom</u>" would lose its tags, and an <img> in it would be fetched.
// Each element that displays text therefore either shows a fixed text (a string
// or a qsTr() of one) or is set to plain text, on itself or on the type it is
// made from.
#include "qml_outline.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Rich text by design, as (file, format) pairs; none today. The pet's answers
// are laid out by AnswerBlock into plain TextEdits and checked where they are made.
const QList<std::pair<QString, QString>> richByDesign{};

// Qt's elements that may read their text as markup, and the format each starts
// with. TextInput and TextField are missing on purpose: they have no format and
// always show their text as it is.
const QMap<QString, QString> &stockTextElements()
{
    static const QMap<QString, QString> elements{{u"Text"_s, u"Text.AutoText"_s},
                                                 {u"Label"_s, u"Text.AutoText"_s},
                                                 {u"TextEdit"_s, u"TextEdit.PlainText"_s},
                                                 {u"TextArea"_s, u"TextEdit.PlainText"_s}};
    return elements;
}

// Every QML file of a tree, by path relative to it.
class QmlTextCheck
{
public:
    void add(const QString &path, const QString &source)
    {
        m_documents.insert(path, readQmlDocument(source));
        m_files.insert(QFileInfo(path).completeBaseName(), path);
    }

    QString readError(const QString &path) const { return m_documents.value(path).error; }

    // "file:line: …" for each element of `path` showing changing text as anything
    // but plain text; rich text listed in `allowed` by file and format is accepted.
    QStringList offences(const QString &path, const QList<std::pair<QString, QString>> &allowed = {},
                         QList<std::pair<QString, QString>> *used = nullptr) const
    {
        QMultiMap<int, QString> byLine;
        const QmlDocument &document = *m_documents.constFind(path);
        const auto visit = [&](const auto &self, const QmlObject &object) -> void {
            if (const QString offence = check(path, object, allowed, used); !offence.isEmpty())
                byLine.insert(object.line, offence);
            for (const QmlObject &child : object.children)
                self(self, child);
        };
        visit(visit, document.root);
        for (const QmlObject &component : document.components)
            visit(visit, component);
        return byLine.values();
    }

private:
    QMap<QString, QmlDocument> m_documents;
    QMap<QString, QString> m_files; // type name (file base name) → path

    // The object a type name written in `path` stands for, when it is one of ours.
    const QmlObject *definition(const QString &path, const QString &type, QString *definedIn) const
    {
        const QmlDocument &here = *m_documents.constFind(path);
        if (here.components.contains(type)) {
            *definedIn = path;
            return &here.components.find(type).value();
        }
        const QString file = type.section(u'.', 0, 0);
        if (!m_files.contains(file))
            return nullptr;
        *definedIn = m_files.value(file);
        const QmlDocument &there = *m_documents.constFind(*definedIn);
        const QString inlineName = type.section(u'.', 1);
        if (inlineName.isEmpty())
            return &there.root;
        return there.components.contains(inlineName) ? &there.components.find(inlineName).value() : nullptr;
    }

    struct Format
    {
        QString value;       // as written, e.g. "Text.PlainText"
        bool stated = false; // false: Qt's default
    };

    // Whether an object is a text element, and its text format: its own binding,
    // else that of the type it is made from, else Qt's default.
    bool resolve(const QString &path, const QmlObject &object, Format *format, int depth = 0) const
    {
        QString definedIn;
        bool text = false;
        if (const QmlObject *base = depth < 16 ? definition(path, object.type, &definedIn) : nullptr) {
            text = resolve(definedIn, *base, format, depth + 1);
        } else if (const auto stock = stockTextElements().constFind(object.type.section(u'.', -1));
                   stock != stockTextElements().constEnd()) {
            text = true;
            *format = {*stock, false};
        }
        if (const auto own = object.bindings.constFind(u"textFormat"_s); own != object.bindings.constEnd())
            *format = {own->source(), true};
        return text;
    }

    // A string, or a translation of one: no user or server wrote it.
    static bool fixedText(const QmlBinding &text)
    {
        const QList<QmlToken> &tokens = text.tokens;
        if (tokens.size() == 1)
            return tokens[0].kind == QmlToken::String ||
                   (tokens[0].kind == QmlToken::Template && !tokens[0].text.contains(u"${"));
        static const QStringList translations{u"qsTr"_s, u"qsTranslate"_s, u"qsTrId"_s, u"QT_TR_NOOP"_s,
                                              u"QT_TRANSLATE_NOOP"_s};
        if (tokens.size() < 4 || !translations.contains(tokens[0].text) || tokens[1].text != u"(" ||
            tokens.last().text != u")")
            return false;
        for (qsizetype i = 2; i < tokens.size() - 1; ++i) {
            const bool argument = tokens[i].kind == QmlToken::String || tokens[i].kind == QmlToken::Number;
            if (i % 2 == 0 ? !argument : tokens[i].text != u",")
                return false;
        }
        return true;
    }

    static bool plain(const QString &format)
    {
        return format == u"Text.PlainText" || format == u"TextEdit.PlainText" || format == u"Qt.PlainText";
    }

    QString check(const QString &path, const QmlObject &object,
                  const QList<std::pair<QString, QString>> &allowed,
                  QList<std::pair<QString, QString>> *used) const
    {
        Format format;
        if (!resolve(path, object, &format) || plain(format.value))
            return {};
        const auto text = object.bindings.constFind(u"text"_s);
        if (text != object.bindings.constEnd() && fixedText(*text))
            return {};
        const std::pair<QString, QString> entry{path, format.value};
        if (allowed.contains(entry)) {
            if (used)
                used->append(entry);
            return {};
        }
        return u"%1:%2: %3 shows %4 as %5"_s.arg(path)
            .arg(object.line)
            .arg(object.type,
                 text != object.bindings.constEnd() ? u"\"%1\""_s.arg(text->source())
                                                    : u"a text set from elsewhere"_s,
                 format.stated ? format.value : format.value + u" (the default)"_s);
    }
};

QString sourceRoot()
{
    return QStringLiteral(PAWLET_SOURCE_DIR);
}

QStringList programQmlFiles()
{
    QStringList files;
    QDirIterator it(sourceRoot(), {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(sourceRoot()).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestQmlTextFormats : public QObject
{
    Q_OBJECT

    QmlTextCheck program;

private slots:
    void initTestCase()
    {
        const QStringList files = programQmlFiles();
        QVERIFY2(files.contains(u"reminders/qml/ReminderCard.qml"_s), qPrintable(sourceRoot()));
        for (const QString &file : files)
            program.add(file, fileText(sourceRoot() + u'/' + file));
    }

    // The check knows which of Qt's elements read markup, and how each starts.
    void qtTextElementsStartAsAssumed_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("format"); // empty: the element has no text format
        for (auto it = stockTextElements().begin(); it != stockTextElements().end(); ++it)
            QTest::newRow(qPrintable(it.key()))
                << (it.key() == u"Label" || it.key() == u"TextArea" ? u"QtQuick.Controls"_s : u"QtQuick"_s)
                << it.key() << it->section(u'.', 1);
        QTest::newRow("TextInput") << u"QtQuick"_s << u"TextInput"_s << QString();
        QTest::newRow("TextField") << u"QtQuick.Controls"_s << u"TextField"_s << QString();
    }
    void qtTextElementsStartAsAssumed()
    {
        QFETCH(QString, module);
        QFETCH(QString, element);
        QFETCH(QString, format);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(u"import %1\n%2 {}"_s.arg(module, element).toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QMetaObject *meta = object->metaObject();
        const int index = meta->indexOfProperty("textFormat");
        if (format.isEmpty()) {
            QCOMPARE(index, -1);
            return;
        }
        QVERIFY(index >= 0);
        const QMetaProperty property = meta->property(index);
        QCOMPARE(QString::fromLatin1(property.enumerator().valueToKey(property.read(object.get()).toInt())),
                 format);
    }

    // The check on small documents, one fault (or trap) each.
    void findsDataShownAsRichText_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QList<int>>("lines");

        QTest::newRow("fixed texts may stay as they are")
            << u"Item {\n Text { text: qsTr(\"Hi\") }\n Text { text: \"⏰\" }\n Label { text: qsTr(\"a\", \"b\") }\n}"_s
            << QList<int>{};
        QTest::newRow("stored value on the default format")
            << u"Item {\n Text { text: model.title }\n}"_s << QList<int>{2};
        QTest::newRow("stored value set to plain")
            << u"Item {\n Text { text: model.title; textFormat: Text.PlainText }\n}"_s << QList<int>{};
        QTest::newRow("translation with a value filled in")
            << u"Item {\n Text { text: qsTr(\"Delete %1\").arg(title) }\n}"_s << QList<int>{2};
        QTest::newRow("binding over several lines, format after it")
            << u"Item {\n Text {\n  text: editing\n   ? qsTr(\"x\")\n   : model.name\n  textFormat: Text.PlainText\n }\n Text {\n  text: qsTr(\"x\")\n   + model.name\n  color: \"red\"\n }\n}"_s
            << QList<int>{8};
        QTest::newRow("block binding")
            << u"Item {\n Text {\n  text: {\n   switch (s) {\n   case 1: return qsTr(\"a\")\n   }\n   return name\n  }\n }\n}"_s
            << QList<int>{2};
        QTest::newRow("set through an alias")
            << u"Rectangle {\n property alias label: inner.text\n Text { id: inner }\n}"_s << QList<int>{3};
        QTest::newRow("set from a handler")
            << u"Rectangle {\n function show(m) { shown.text = m }\n Text {\n  id: shown\n  color: \"white\"\n }\n}"_s
            << QList<int>{3};
        QTest::newRow("styled text still loads images")
            << u"Item {\n Text { text: model.title; textFormat: Text.StyledText }\n}"_s << QList<int>{2};
        QTest::newRow("format chosen at run time")
            << u"Item {\n Text { text: model.title; textFormat: rich ? Text.RichText : Text.PlainText }\n}"_s
            << QList<int>{2};
        QTest::newRow("Label, from a template module too")
            << u"Item {\n Label { text: model.a }\n T.Label { text: model.b }\n}"_s << QList<int>{2, 3};
        QTest::newRow("TextEdit is plain unless told otherwise")
            << u"Item {\n TextEdit { text: model.a }\n TextArea { text: model.b; textFormat: TextEdit.RichText }\n}"_s
            << QList<int>{3};
        QTest::newRow("inside object bindings, delegates and components")
            << u"T.Button {\n contentItem: Text { text: control.text }\n delegate: Component {\n  Text { text: modelData }\n }\n}"_s
            << QList<int>{2, 4};
        QTest::newRow("an inline component is checked where it is made")
            << u"Column {\n component Heading: Text { font.bold: true }\n component Caption: Text { textFormat: Text.PlainText }\n Heading { text: qsTr(\"a\") }\n Caption { text: model.b }\n Heading { text: model.c }\n}"_s
            << QList<int>{2, 6};
        QTest::newRow("a text property elsewhere is no text element")
            << u"Item {\n property string text: model.x\n T.Button { text: model.y }\n}"_s << QList<int>{};
        QTest::newRow("braces and names in strings, comments and regular expressions")
            << u"Item {\n Text {\n  text: \"} Text { text: x\" // }\n  /* } */ textFormat: Text.PlainText\n }\n TextField { validator: RegularExpressionValidator { regularExpression: /[}{]/ } }\n Text { text: `${ {a: 1}.a }` }\n}"_s
            << QList<int>{7};
        QTest::newRow("groups, value sources and declarations")
            << u"import QtQuick\nItem {\n font { bold: true }\n NumberAnimation on x { from: 0 }\n signal done(string m)\n enum Mode { A, B }\n required property string title\n required label\n readonly property list<Item> items: [Item {}, Text { text: title }]\n function f(a) { return a }\n Text { text: title }\n}"_s
            << QList<int>{9, 11};
    }
    void findsDataShownAsRichText()
    {
        QFETCH(QString, qml);
        QFETCH(QList<int>, lines);
        QmlTextCheck check;
        check.add(u"Page.qml"_s, qml);
        QVERIFY2(check.readError(u"Page.qml"_s).isEmpty(), qPrintable(check.readError(u"Page.qml"_s)));
        QList<int> found;
        for (const QString &offence : check.offences(u"Page.qml"_s))
            found << offence.section(u':', 1, 1).toInt();
        std::sort(found.begin(), found.end());
        QCOMPARE(found, lines);
    }

    // A type made in another file takes that file's format.
    void typesFromOtherFilesKeepTheirFormat()
    {
        QmlTextCheck check;
        check.add(u"controls/Caption.qml"_s, u"Text {\n textFormat: Text.PlainText\n}"_s);
        check.add(u"controls/Badge.qml"_s, u"Text {\n font.bold: true\n}"_s);
        check.add(u"Page.qml"_s, u"Item {\n Caption { text: model.a }\n Badge { text: model.b }\n}"_s);
        QCOMPARE(check.offences(u"Page.qml"_s).size(), 1);
        QVERIFY(check.offences(u"Page.qml"_s)[0].startsWith(u"Page.qml:3:"_s));
        QCOMPARE(check.offences(u"controls/Badge.qml"_s).size(), 1);
        QVERIFY(check.offences(u"controls/Caption.qml"_s).isEmpty());
    }

    void unreadableQmlIsReported_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::newRow("unclosed object") << u"Item {\n Text { text: a }\n"_s;
        QTest::newRow("unclosed bracket") << u"Item {\n Text { text: f(a }\n}"_s;
        QTest::newRow("unterminated string") << u"Item {\n Text { text: \"a }\n}"_s;
        QTest::newRow("binding running into an object") << u"Item {\n x: 1 +\n Text { text: a }\n}"_s;
    }
    void unreadableQmlIsReported()
    {
        QFETCH(QString, qml);
        QmlTextCheck check;
        check.add(u"Page.qml"_s, qml);
        QVERIFY(!check.readError(u"Page.qml"_s).isEmpty());
    }

    void everyProgramFileShowsDataAsPlainText_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : programQmlFiles())
            QTest::newRow(qPrintable(file)) << file;
    }
    void everyProgramFileShowsDataAsPlainText()
    {
        QFETCH(QString, file);
        QVERIFY2(program.readError(file).isEmpty(), qPrintable(file + u": "_s + program.readError(file)));
        const QStringList offences = program.offences(file, richByDesign);
        for (const QString &offence : offences)
            qWarning().noquote() << offence;
        QVERIFY2(offences.isEmpty(), "elements above show changing text in a format that reads markup");
    }

    // The stock tooltip (attached ToolTip.text, or ToolTip.show) draws its text in
    // the style's guessing format; PawletToolTip shows it as written.
    void noStockToolTip()
    {
        static const QRegularExpression stock(uR"(\bToolTip\.(text\b|show\s*\())"_s);
        QStringList offences;
        for (const QString &file : programQmlFiles()) {
            const QStringList lines = fileText(sourceRoot() + u'/' + file).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (stock.match(lines[i]).hasMatch())
                    offences << file + u':' + QString::number(i + 1) + u": "_s + lines[i].trimmed();
            }
        }
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }

    // Each exception still names a rich text display, so none outlives its reason.
    void richByDesignListsOnlyWhatExists()
    {
        QList<std::pair<QString, QString>> used;
        for (const QString &file : programQmlFiles())
            program.offences(file, richByDesign, &used);
        for (const auto &entry : richByDesign)
            QVERIFY2(used.contains(entry), qPrintable(entry.first + u": no "_s + entry.second));
    }
};

QTEST_MAIN(TestQmlTextFormats)
#include "tst_qml_text_formats.moc"
