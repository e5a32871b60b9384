/*
 * Splits a server-sent event body into lines. append compacts consumed bytes away before adding a
 * chunk, next resumes its line-feed search where the last one stopped, and cleaned trims and
 * repairs the line handed out. m_readFrom and m_searchedTo are offsets into m_pending that shift
 * together whenever it is compacted, and stop clears them all for good.
 */
#include "sse_lines.h"

#include <QString>

namespace {

bool isAsciiSpace(char c)
{
    // Space and tab through carriage return count, so the \r of a CRLF line end is trimmed away.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView trimmedAscii(QByteArrayView line)
{
    while (!line.isEmpty() && isAsciiSpace(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isAsciiSpace(line.back()))
        line.chop(1);
    return line;
}

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

} // namespace

void SseLineReader::append(QByteArrayView chunk)
{
    if (m_stopped)
        return;
    // Compacting happens only here, not in next(), so the view next() handed out stays intact
    // until this call.
    if (m_readFrom > 0) {
        m_pending.remove(0, m_readFrom);
        m_searchedTo = std::max<qsizetype>(0, m_searchedTo - m_readFrom);
        m_readFrom = 0;
    }
    m_pending.append(chunk);
}

std::optional<QByteArrayView> SseLineReader::next()
{
    if (m_stopped)
        return std::nullopt;
    // A line feed byte never occurs inside a multi-byte UTF-8 sequence, so lines
    // can be cut on bytes and decoded whole.
    const qsizetype lineFeed = m_pending.indexOf('\n', std::max(m_readFrom, m_searchedTo));
    // Without a line feed, every waiting byte counts, so a line still arriving trips the limit as
    // soon as it passes maxLineBytes.
    const qsizetype lineLength = (lineFeed >= 0 ? lineFeed : m_pending.size()) - m_readFrom;
    if (lineLength > maxLineBytes) {
        m_tooLarge = true;
        stop();
        return std::nullopt;
    }
    // An empty tail after the body ended is no line, so finish() never reads a blank extra one.
    if (lineFeed < 0 && (!m_bodyEnded || lineLength == 0)) {
        m_searchedTo = m_pending.size();
        return std::nullopt;
    }
    const QByteArrayView line(m_pending.constData() + m_readFrom, lineLength);
    m_readFrom = lineFeed >= 0 ? lineFeed + 1 : m_pending.size();
    return cleaned(line);
}

QByteArrayView SseLineReader::cleaned(QByteArrayView line)
{
    line = trimmedAscii(line);
    if (!line.isEmpty() && (!isAscii(line.front()) || !isAscii(line.back()))) {
        // Rare: the line may start or end with non-ASCII white space.
        m_rewritten = QString::fromUtf8(line).trimmed().toUtf8();
        return m_rewritten;
    }
    if (!line.isValidUtf8()) {
        // Malformed bytes become U+FFFD; the rest of the line stays readable.
        m_rewritten = QString::fromUtf8(line).toUtf8();
        return m_rewritten;
    }
    return line;
}

void SseLineReader::endBody()
{
    m_bodyEnded = true;
}

void SseLineReader::stop()
{
    m_stopped = true;
    m_pending = {};
    m_rewritten = {};
    m_readFrom = 0;
    m_searchedTo = 0;
}

std::optional<QByteArrayView> SseLineReader::fieldValue(QByteArrayView line, QByteArrayView name, Space space)
{
    if (!line.startsWith(name) || line.size() == name.size() || line[name.size()] != ':')
        return std::nullopt;
    QByteArrayView value = line.sliced(name.size() + 1);
    if (value.startsWith(' '))
        return value.sliced(1);
    if (space == Space::Required)
        return std::nullopt;
    return value;
}
