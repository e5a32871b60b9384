/*
 * Lays a Markdown block into the TextEdit's document. The setters and componentComplete all end in
 * render, which waits until QML has finished and a document is set. It then parses the block apart
 * and replaces the whole document with the result, so every call lays the block out anew.
 */
#include "answer_block.h"

#include "answer_document.h"
#include "answer_links.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

AnswerBlock::AnswerBlock(QObject *parent) : QObject(parent) {}

void AnswerBlock::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    // Images are refused as soon as a document arrives, before render copies any answer into it.
    if (QTextDocument *target = document ? document->textDocument() : nullptr)
        AnswerDocument::refuseImages(*target);
    emit documentChanged();
    render();
}

void AnswerBlock::setMarkdown(const QString &markdown)
{
    if (markdown == m_markdown)
        return;
    m_markdown = markdown;
    emit markdownChanged();
    render();
}

void AnswerBlock::componentComplete()
{
    m_complete = true;
    render();
}

void AnswerBlock::render()
{
    // Once QML has set every property, so a block is laid out once, not per property.
    QTextDocument *target = m_document ? m_document->textDocument() : nullptr;
    if (!m_complete || !target)
        return;
    const std::unique_ptr<QTextDocument> content = AnswerDocument::fromMarkdown(m_markdown);
    QTextCursor cursor(target);
    // Selecting everything makes the inserted fragment replace the previous rendering rather than
    // add to it.
    cursor.select(QTextCursor::Document);
    cursor.insertFragment(QTextDocumentFragment(content.get()));
    // textChanged fires only when the readable text really differs, not on every render.
    if (const QString text = content->toPlainText(); text != m_text) {
        m_text = text;
        emit textChanged();
    }
}

QString AnswerBlock::addressAt(QPointF point) const
{
    const QTextDocument *target = m_document ? m_document->textDocument() : nullptr;
    return target ? AnswerDocument::addressAt(*target, point) : QString();
}

void AnswerBlock::openLink(const QString &link) const
{
    AnswerLinks::open(link);
}
