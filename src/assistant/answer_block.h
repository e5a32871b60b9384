#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

// Lays one Markdown block of the pet's answer out in a TextEdit's document, so the
// TextEdit never parses the answer itself: `textFormat: TextEdit.MarkdownText` would
// pass raw HTML through and fetch every image the moment it lays the block out.
// The block is parsed apart (AnswerDocument) and only the result is copied in; the
// TextEdit's document is also made unable to load or draw an image.
//
//     TextEdit { id: edit; textFormat: TextEdit.PlainText
//         AnswerBlock { document: edit.textDocument; markdown: block } }
//
// The TextEdit's own text stays empty and plain: a rich format makes it replace its
// document with its (empty) text when it completes, after the AnswerBlock inside it.
class AnswerBlock : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    // The block as it reads on screen, for screen readers.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit AnswerBlock(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QString markdown() const { return m_markdown; }
    void setMarkdown(const QString &markdown);
    QString text() const { return m_text; }

    // The full address of the link or image placeholder under a point of the
    // TextEdit (no padding), for a tooltip; empty elsewhere.
    Q_INVOKABLE QString addressAt(QPointF point) const;
    // A clicked link: opened only when AnswerLinks allows it.
    Q_INVOKABLE void openLink(const QString &link) const;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void documentChanged();
    void markdownChanged();
    void textChanged();

private:
    void render();

    QPointer<QQuickTextDocument> m_document;
    QString m_markdown;
    QString m_text;
    bool m_complete = true; // false while QML sets the properties up
};
