#include "answer_document.h"

#include "assistant_log.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Where a placeholder keeps the full address of the image it stands for.
constexpr int ImageAddressProperty = QTextFormat::UserProperty + 1;

// Qt's Markdown reader drops an image without a description without a trace. This
// stand-in description (a private-use character) keeps it, so its placeholder shows;
// wherever the stand-in stays text (in code) it is taken out again.
constexpr QChar noDescription(0xE000);

// The address for a glance: no scheme, no user name, at most 40 characters.
QString shortAddress(const QString &address)
{
    constexpr qsizetype limit = 40;
    QString shown = address;
    if (const QUrl url(address); !url.host().isEmpty())
        shown = url.toDisplayString(QUrl::RemoveScheme | QUrl::RemoveUserInfo).mid(2); // after "//"
    if (shown.size() <= limit)
        return shown;
    qsizetype cut = limit - 1;
    if (shown[cut - 1].isHighSurrogate())
        --cut;
    return shown.left(cut) + u'…';
}

struct Image
{
    int position;
    int length;
    QString description;
    QString address;
};

QList<Image> imagesIn(const QTextDocument &document)
{
    QList<Image> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString description = image.stringProperty(QTextFormat::ImageAltText).remove(noDescription);
            // Emphasis in an image's description parts it into one image per piece.
            if (!images.isEmpty() && images.last().address == image.name() &&
                images.last().position + images.last().length == fragment.position()) {
                images.last().length += fragment.length();
                images.last().description += description;
                continue;
            }
            images.append({fragment.position(), fragment.length(), description, image.name()});
        }
    }
    return images;
}

} // namespace

QVariant AnswerDocument::InertTextDocument::loadResource(int type, const QUrl &name)
{
    PAWLET_LOG(lcAssistant)
        << QStringLiteral("Resource of an answer not loaded (type %1): %2").arg(type).arg(name.toString());
    return {};
}

std::unique_ptr<QTextDocument> AnswerDocument::fromMarkdown(const QString &markdown)
{
    auto document = std::make_unique<InertTextDocument>();
    // GitHub's dialect without its HTML: a tag in an answer is text like any other.
    document->setMarkdown(QString(markdown).replace(u"![]"_s, u"!["_s + noDescription + u']'),
                          QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                          QTextDocument::MarkdownNoHTML));
    const QList<Image> images = imagesIn(*document);
    QTextCursor cursor(document.get());
    // From the last one back, so the positions of the others stay true.
    for (auto image = images.crbegin(); image != images.crend(); ++image) {
        cursor.setPosition(image->position);
        cursor.setPosition(image->position + image->length, QTextCursor::KeepAnchor);
        QTextCharFormat placeholder;
        placeholder.setFontItalic(true);
        placeholder.setProperty(ImageAddressProperty, image->address);
        cursor.insertText(imagePlaceholder(image->description, image->address), placeholder);
    }
    for (QTextCursor found = document->find(noDescription); !found.isNull();
         found = document->find(noDescription, found))
        found.removeSelectedText();
    return document;
}

QString AnswerDocument::imagePlaceholder(const QString &description, const QString &address)
{
    if (description.isEmpty())
        return QCoreApplication::translate("AnswerDocument", "🖼 image — %1").arg(shortAddress(address));
    return QCoreApplication::translate("AnswerDocument", "🖼 image: %1 — %2")
        .arg(description, shortAddress(address));
}

void AnswerDocument::refuseImages(QTextDocument &document)
{
    // Text items fetch an image when their layout's image handler sizes or draws
    // it; with no handler an image object is neither.
    document.documentLayout()->unregisterHandler(QTextFormat::ImageObject);
}

QString AnswerDocument::addressAt(const QTextDocument &document, const QPointF &point)
{
    const int position = document.documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0)
        return {};
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().contains(position))
            continue;
        const QTextCharFormat format = it.fragment().charFormat();
        return format.isAnchor() ? format.anchorHref() : format.stringProperty(ImageAddressProperty);
    }
    return {};
}
