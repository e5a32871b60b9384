// The TextEdit that shows an answer never asks for a resource: the images of the
// answer are placeholders, and an image that reaches its document anyway is
// neither fetched nor drawn. A stand-in image provider counts every request: it
// answers at once, so a request is counted the moment a layout asks.
#include "answer_block.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ProbeImages : public QQuickImageProvider
{
public:
    ProbeImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        const QMutexLocker lock(&m_mutex);
        m_requested << id;
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::green);
        if (size)
            *size = image.size();
        return image;
    }
    QStringList requested()
    {
        const QMutexLocker lock(&m_mutex);
        return m_requested;
    }

private:
    QMutex m_mutex;
    QStringList m_requested;
};

// A TextEdit in a shown window, laid out and drawn on demand, and the AnswerBlock
// that fills it when a test gives it an answer.
struct Scene
{
    QQmlEngine engine;
    ProbeImages *probe = new ProbeImages; // the engine owns it
    QQuickWindow window;
    std::unique_ptr<QQuickItem> edit;
    AnswerBlock block;

    explicit Scene(const QByteArray &textEditQml)
    {
        engine.addImageProvider(u"probe"_s, probe);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n" + textEditQml, QUrl(u"qrc:/test/Answer.qml"_s));
        edit.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!edit)
            qWarning() << component.errors();
        window.resize(400, 300);
        if (edit)
            edit->setParentItem(window.contentItem());
        window.show();
    }
    bool ready() { return edit && QTest::qWaitForWindowExposed(&window); }
    QQuickTextDocument *document() const
    {
        return edit->property("textDocument").value<QQuickTextDocument *>();
    }
    QTextDocument *shown() const { return document()->textDocument(); }
    void answer(const QString &markdown)
    {
        block.setDocument(document());
        block.setMarkdown(markdown);
    }
    // Lays the text out and renders it, as showing it on screen does.
    void draw() { (void)window.grabWindow(); }
};

const QByteArray answerEdit = "TextEdit { width: 300; readOnly: true; textFormat: TextEdit.PlainText }";

} // namespace

class TestAnswerBlock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qmlRegisterTypesAndRevisions<AnswerBlock>("Pawlet.Assistant", 1);
    }

    // Declared inside its TextEdit as the chat page does, it fills the TextEdit
    // once both are complete, and the TextEdit keeps what it was given.
    void aBlockDeclaredInItsTextEditShows()
    {
        Scene scene(
            "import Pawlet.Assistant\n"
            "TextEdit { id: edit; width: 300; readOnly: true; textFormat: TextEdit.PlainText\n"
            "  AnswerBlock { document: edit.textDocument; markdown: '**Hi** ![cat](image://probe/cat)' } }");
        QVERIFY(scene.ready());
        scene.draw();
        QCOMPARE(scene.shown()->toPlainText(), u"Hi 🖼 image: cat — probe/cat"_s);
        QVERIFY(scene.edit->implicitWidth() > 0);
        QCOMPARE(scene.probe->requested(), QStringList());
    }

    // The probe sees what a TextEdit parsing Markdown itself would fetch.
    void aTextEditParsingTheAnswerItselfFetchesItsImages()
    {
        Scene scene(
            "TextEdit { width: 300; textFormat: TextEdit.MarkdownText; text: '![cat](image://probe/cat)' }");
        QVERIFY(scene.ready());
        scene.draw();
        QCOMPARE(scene.probe->requested(), QStringList{u"cat"_s});
    }

    void theAnswersImagesAreNeverFetched()
    {
        Scene scene(answerEdit);
        QVERIFY(scene.ready());
        scene.answer(u"[r]: image://probe/reference\n"
                     "Inline ![cat](image://probe/inline), none ![](image://probe/none), linked "
                     "[![linked](image://probe/linked)](https://example.com), ![by reference][r],\n"
                     "<img src=\"image://probe/html\">"_s);
        scene.draw();
        QCOMPARE(scene.probe->requested(), QStringList());
        const QString shown = scene.shown()->toPlainText();
        QVERIFY2(shown.contains(u"🖼 image: cat — probe/inline"_s), qPrintable(shown));
        QVERIFY2(shown.contains(u"🖼 image: by reference — probe/reference"_s), qPrintable(shown));
        QVERIFY2(shown.contains(u"<img src=\"image://probe/html\">"_s), qPrintable(shown));
        QCOMPARE(scene.block.text(), shown);
    }

    // Should an image object get into the TextEdit's document some other way, its
    // layout has no handler to fetch it through.
    void anImageInTheTextEditsDocumentIsNotFetched()
    {
        Scene scene(answerEdit);
        QVERIFY(scene.ready());
        scene.answer(u"Some words"_s);
        QTextImageFormat image;
        image.setName(u"image://probe/direct"_s);
        QTextCursor(scene.shown()).insertImage(image);
        scene.draw();
        QCOMPARE(scene.probe->requested(), QStringList());
    }

    // A streamed piece changes the block; what was shown is replaced, not added to.
    void aNewTextReplacesTheBlock()
    {
        Scene scene(answerEdit);
        QVERIFY(scene.ready());
        scene.answer(u"# Title"_s);
        scene.answer(u"# Title grows"_s);
        QCOMPARE(scene.shown()->toPlainText(), u"Title grows"_s);
        QCOMPARE(scene.shown()->begin().blockFormat().headingLevel(), 1);
    }
};

QTEST_MAIN(TestAnswerBlock)
#include "tst_answer_block.moc"
