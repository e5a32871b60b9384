#include "think_block.h"

namespace {

constexpr QStringView openTag = u"<think>";
constexpr QStringView closeTag = u"</think>";

qsizetype leadingSpace(QStringView text)
{
    qsizetype length = 0;
    while (length < text.size() && text[length].isSpace())
        ++length;
    return length;
}

// How much of the end of `text` could be the start of `tag`.
qsizetype tagStartAtEnd(QStringView text, QStringView tag)
{
    for (qsizetype length = std::min(text.size(), tag.size() - 1); length > 0; --length) {
        if (text.endsWith(tag.first(length)))
            return length;
    }
    return 0;
}

} // namespace

void ThinkBlockSplitter::take(QString content, QString &text, QString &thought)
{
    if (m_state == State::Answer) {
        text += content;
        return;
    }
    m_held += content;
    for (;;) {
        switch (m_state) {
        case State::Opening: {
            const qsizetype space = leadingSpace(m_held);
            const QStringView rest = QStringView(m_held).sliced(space);
            if (rest.startsWith(openTag)) {
                m_held.remove(0, space + openTag.size());
                m_state = State::Thinking;
                continue;
            }
            if (openTag.startsWith(rest))
                return;
            m_state = State::Answer;
            continue;
        }
        case State::Thinking: {
            const qsizetype close = m_held.indexOf(closeTag);
            if (close >= 0) {
                thought += QStringView(m_held).first(close);
                m_held.remove(0, close + closeTag.size());
                m_state = State::AfterThought;
                continue;
            }
            const qsizetype wait = tagStartAtEnd(m_held, closeTag);
            thought += QStringView(m_held).chopped(wait);
            m_held.remove(0, m_held.size() - wait);
            return;
        }
        case State::AfterThought:
            m_held.remove(0, leadingSpace(m_held));
            if (m_held.isEmpty())
                return;
            m_state = State::Answer;
            continue;
        case State::Answer:
            text += m_held;
            m_held = QString();
            return;
        }
    }
}

void ThinkBlockSplitter::flush(QString &text, QString &thought)
{
    (m_state == State::Thinking ? thought : text) += m_held;
    m_held = QString();
}
