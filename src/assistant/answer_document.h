#pragma once

#include <QPointF>
#include <QString>
#include <QTextDocument>
#include <memory>

// A model's answer is untrusted text: a prompt hidden in a screenshot or a pasted
// page can make it write an image whose address carries the conversation away,
// fetched the moment the answer is laid out. So an answer is laid out from its
// Markdown with raw HTML shown as written, every image becomes a visible
// placeholder naming its address, and no document that holds an answer ever loads
// a resource.
namespace AnswerDocument {

// Holds an answer while it is parsed. It loads no resource: QTextDocument's own
// loader would read local files and decode data: addresses.
class InertTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// One Markdown block of an answer in an inert document: raw HTML is plain text and
// each image is its placeholder (the full address kept for addressAt).
std::unique_ptr<QTextDocument> fromMarkdown(const QString &markdown);

// What stands in for an image: "🖼 image: cat — 127.0.0.1/leak?data=…".
QString imagePlaceholder(const QString &description, const QString &address);

// Makes a document that shows answers unable to load or draw any image that should
// reach it anyway: its layout loses the handler images are fetched through.
void refuseImages(QTextDocument &document);

// The full address of the link or the image placeholder at a point of the laid-out
// document; empty elsewhere.
QString addressAt(const QTextDocument &document, const QPointF &point);

} // namespace AnswerDocument
