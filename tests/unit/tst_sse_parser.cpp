// Reading the event stream of a streamed answer, chunk by chunk, with no network.
#include "sse_parser.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray eventLine(const QByteArray &text)
{
    return R"(data: {"candidates":[{"content":{"parts":[{"text":")" + text +
           R"("}],"role":"model"},"index":0}]})" + "\r\n\r\n";
}

// What `parse` saw: the texts of the Piece events in order, and whether reading stopped on a Done
// or a TooLarge event. If the chunks ran out first, both flags stay false.
struct Parsed
{
    QStringList pieces;
    bool done = false;
    bool tooLarge = false;
};

// Appends the chunks one at a time and drains `next()` after each append. It returns at the first
// event that is not a Piece, so chunks after a Done or TooLarge are never appended. The rows that
// expect nothing after `[DONE]` or an oversized line rely on that.
Parsed parse(const QList<QByteArray> &chunks)
{
    SseParser parser;
    Parsed parsed;
    for (const QByteArray &chunk : chunks) {
        parser.append(chunk);
        // An empty optional means no complete line is buffered yet, so the loop moves on to the
        // next chunk.
        while (auto next = parser.next()) {
            if (next->kind != SseEvent::Kind::Piece) {
                parsed.done = next->kind == SseEvent::Kind::Done;
                parsed.tooLarge = next->kind == SseEvent::Kind::TooLarge;
                return parsed;
            }
            parsed.pieces.append(next->text);
        }
    }
    return parsed;
}

// Cuts `bytes` into consecutive slices of `size` bytes, and only the last one may be shorter. For
// example, 10 bytes at size 4 give slices of 4, 4 and 2 bytes. An empty input gives no chunks at
// all.
QList<QByteArray> chunked(const QByteArray &bytes, qsizetype size)
{
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < bytes.size(); at += size)
        chunks.append(bytes.mid(at, size));
    return chunks;
}

// An event whose line (up to its line feed, the CR included) is `lineBytes` long.
QByteArray eventOfLineLength(qsizetype lineBytes)
{
    // The position of the LF is the number of bytes before it, the CR included. For an empty text
    // that is only the framing: 51 bytes before the text plus 33 after it, so 84 in all. A line of
    // `lineBytes` therefore needs `lineBytes - 84` bytes of 'a'.
    const qsizetype framing = eventLine("").indexOf('\n');
    return eventLine(QByteArray(lineBytes - framing, 'a'));
}

// A recorded answer: CRLF framing as the service sends it, escapes, and an emoji
// whose four bytes any cut may split.
const QByteArray recordedAnswer = eventLine("*perks up* Hi! ") + ": keep-alive\r\n\r\n" +
                                  eventLine(R"(Here is \"a plan\":\n1. Stretch \u00e9 )") +
                                  eventLine("🐾 Done.") + "data: [DONE]\r\n\r\n";
// The texts the three data events of `recordedAnswer` must decode to, with the JSON escapes
// resolved. The keep-alive comment line between them adds nothing.
const QStringList recordedPieces{QStringLiteral("*perks up* Hi! "),
                                 QStringLiteral("Here is \"a plan\":\n1. Stretch é "),
                                 QStringLiteral("🐾 Done.")};

} // namespace

class TestSseParser : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the chunks to feed, the texts expected in order, and whether a Done must end
    // the reading.
    void pieces_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<bool>("done");

        // Strips the "data: " prefix and both CRLFs from a normal event, then writes it back with
        // bare "\n\n" framing. A CRLF-framed event follows in the same chunk, so both line endings
        // are read in one buffer.
        QTest::newRow("LF framing") << QList<QByteArray>{"data: " + eventLine("a").mid(6).trimmed() + "\n\n" +
                                                         eventLine("b")}
                                    << QStringList{u"a"_s, u"b"_s} << false;
        // Cutting at byte 20 falls inside the JSON, so the first chunk holds no line feed. Exactly
        // one "one" shows the partial line is kept until it completes and is not emitted twice.
        QTest::newRow("line split across chunks, parsed once")
            << QList<QByteArray>{eventLine("one").left(20), eventLine("one").mid(20)} << QStringList{u"one"_s}
            << false;
        // "after" sits in the same chunk as `[DONE]` and "later" in the next chunk. Neither may
        // appear, which shows reading stops at `[DONE]` itself and not at a chunk boundary.
        QTest::newRow("[DONE] mid-chunk ends it")
            << QList<QByteArray>{eventLine("a") + "data: [DONE]\n\n" + eventLine("after"), eventLine("later")}
            << QStringList{u"a"_s} << true;
        // Only the last line yields a piece. Rejected are "data:" with no space, a comment, the
        // event/id/retry fields and upper-case "DATA: ". The blank lines, including a lone CRLF,
        // pass without effect. Spaces around "data: " are trimmed away.
        QTest::newRow("lines that are not \"data: \"")
            << QList<QByteArray>{"data:" + eventLine("no space").mid(6) + ": comment\n" + "event: message\n" +
                                 "id: 7\n" + "retry: 100\n" + "DATA: " + eventLine("upper").mid(6) +
                                 "\n\n\r\n" + "   " + eventLine("padded").trimmed() + "   \n"}
            << QStringList{u"padded"_s} << false;
        // A no-break space before the line and an ideographic space after it are both stripped, so
        // white space beyond ASCII is trimmed as well.
        QTest::newRow("non-ASCII white space around the line")
            << QList<QByteArray>{"\u00a0" + eventLine("nbsp").trimmed() + "\u3000\n"}
            << QStringList{u"nbsp"_s} << false;
        // The unclosed JSON ends at its own line feed. It yields no event, and the next line is
        // still read.
        QTest::newRow("malformed JSON skipped, reading goes on")
            << QList<QByteArray>{"data: {\"candidates\":[\n" + eventLine("next")} << QStringList{u"next"_s}
            << false;
        // Each line is valid JSON of the wrong shape, or has a text that is not a non-empty
        // string. Because `parse` would record even an empty Piece, the single expected "ok"
        // proves none of these lines produced any event.
        QTest::newRow("unexpected shapes skipped")
            << QList<QByteArray>{QByteArray("data: []\n") + "data: \"text\"\n" + "data: {}\n" +
                                 "data: {\"candidates\":[]}\n" + "data: {\"candidates\":{}}\n" +
                                 "data: {\"candidates\":[{\"content\":\"x\"}]}\n" +
                                 "data: {\"candidates\":[{\"content\":{\"parts\":[]}}]}\n" +
                                 "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":5}]}}]}\n" +
                                 "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":null}]}}]}\n" +
                                 "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"\"}]}}]}\n" +
                                 eventLine("ok")}
            << QStringList{u"ok"_s} << false;
        // The text sits in the second part, after a part with no "text" key.
        const QByteArray textAfterAnotherPart =
            R"(data: {"candidates":[{"content":{"parts":[{"inline":1},{"text":"late"}]}}]})"
            "\n";
        // The two parts of the first candidate join into one piece, "first second". The second
        // candidate's "other" is never read.
        const QByteArray twoPartsTwoCandidates =
            R"(data: {"candidates":[{"content":{"parts":[{"text":"first"},)"
            R"({"text":" second"}]}},{"content":{"parts":[{"text":"other"}]}}]})"
            "\n";
        QTest::newRow("every part of the first candidate only")
            << QList<QByteArray>{textAfterAnotherPart + twoPartsTwoCandidates}
            << QStringList{u"late"_s, u"first second"_s} << false;
        // The final event has its CRLFs trimmed away. With no line feed it is never emitted, and
        // without `[DONE]` Done stays false.
        QTest::newRow("last line without a line feed is lost")
            << QList<QByteArray>{eventLine("kept") + eventLine("lost").trimmed()} << QStringList{u"kept"_s}
            << false;
        QTest::newRow("emoji split between chunks comes out whole")
            << QList<QByteArray>{eventLine("🐾").left(50), eventLine("🐾").mid(50)} << QStringList{u"🐾"_s}
            << false;
        // One byte per chunk, so every multi-byte character and every CR/LF pair is split across
        // appends.
        QTest::newRow("emoji fed byte by byte") << [] {
            QList<QByteArray> bytes;
            for (char c : eventLine("a🐾é"))
                bytes.append(QByteArray(1, c));
            return bytes;
        }() << QStringList{u"a🐾é"_s} << false;
        // 0xFF and 0x80 are not valid UTF-8, and each turns into a single U+FFFD between its
        // neighbours. The literal is split after each escape because a hex escape would otherwise
        // also take the following 'b' or 'd'.
        QTest::newRow("malformed bytes become U+FFFD") << QList<QByteArray>{eventLine("a\xff"
                                                                                      "b"),
                                                                            eventLine("c\x80"
                                                                                      "d")}
                                                       << QStringList{u"a\uFFFDb"_s, u"c\uFFFDd"_s} << false;
    }

    void pieces()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, pieces);
        QFETCH(bool, done);
        const Parsed parsed = parse(chunks);
        QCOMPARE(parsed.pieces, pieces);
        QCOMPARE(parsed.done, done);
    }

    // Tries every cut from 0 to the full size, including an empty first or second chunk. Each cut
    // must give the same three pieces and end on Done. On failure the message shows the cut and
    // the pieces joined by '|'.
    void sameTextWhereverTheAnswerIsCut()
    {
        for (qsizetype cut = 0; cut <= recordedAnswer.size(); ++cut) {
            const Parsed parsed = parse({recordedAnswer.left(cut), recordedAnswer.mid(cut)});
            QVERIFY2(parsed.pieces == recordedPieces && parsed.done,
                     qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(parsed.pieces.join(u'|'))));
        }
    }

    // Lines around a long one share its chunks; each byte is searched for a line
    // feed once, and nothing is lost or read twice wherever the chunks are cut.
    void aLongLineInSmallChunks_data()
    {
        QTest::addColumn<qsizetype>("chunkSize");
        QTest::newRow("1000 bytes") << qsizetype(1000);
        QTest::newRow("4093 bytes, cutting CRLFs and characters") << qsizetype(4093);
        QTest::newRow("64 KiB") << qsizetype(64 * 1024);
    }
    // The long line is read whole between its neighbours at each chunk size. This shows the buffer
    // handles many appends with no line feed in them, and then a line feed that finishes several
    // lines at once.
    void aLongLineInSmallChunks()
    {
        QFETCH(qsizetype, chunkSize);
        // 20 bytes, a 4-byte emoji plus 16 ASCII bytes, repeated 100 000 times: a 2 000 000-byte
        // text.
        const QByteArray longText = QByteArray("🐾 a long answer, ").repeated(100'000);
        const QByteArray stream = eventLine("before") + eventLine(longText) + eventLine("after") +
                                  eventLine("end") + "data: [DONE]\r\n\r\n";
        const Parsed parsed = parse(chunked(stream, chunkSize));
        QCOMPARE(parsed.pieces.size(), 4);
        QCOMPARE(parsed.pieces[0], u"before"_s);
        QVERIFY(parsed.pieces[1] == QString::fromUtf8(longText));
        QCOMPARE(parsed.pieces.mid(2), (QStringList{u"after"_s, u"end"_s}));
        QVERIFY(parsed.done);
    }

    // A line past the limit ends the stream, whether it comes whole or is still
    // unfinished; nothing after it is read.
    void aLineTooLargeEndsTheStream_data()
    {
        // Each row gives the chunks, the number of pieces expected before reading stops, and
        // whether it stops on TooLarge.
        constexpr qsizetype limit = SseParser::maxEventBytes;
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("tooLarge");
        // A line of exactly `limit` bytes, fed in 64 KiB chunks, is still read, and so is the
        // event after it: 2 pieces.
        QTest::newRow("at the limit, read")
            << chunked(eventOfLineLength(limit) + eventLine("next"), 64 * 1024) << 2 << false;
        // "first" is read, then the line one byte over the limit gives TooLarge. "next", in the
        // same chunk, is never reached.
        QTest::newRow("one byte more, whole in one chunk")
            << QList<QByteArray>{eventLine("first") + eventOfLineLength(limit + 1) + eventLine("next")} << 1
            << true;
        // `left(limit + 1)` is the oversized line without its LF. The parser must report TooLarge
        // once its unfinished buffer passes the limit, without waiting for a line feed.
        QTest::newRow("one byte more, unfinished")
            << (QList<QByteArray>{eventLine("first")} +
                chunked(eventOfLineLength(limit + 1).left(limit + 1), 64 * 1024))
            << 1 << true;
    }
    void aLineTooLargeEndsTheStream()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, pieces);
        QFETCH(bool, tooLarge);
        const Parsed parsed = parse(chunks);
        QCOMPARE(parsed.pieces.size(), pieces);
        QCOMPARE(parsed.tooLarge, tooLarge);
    }

    // Once Done has been returned, `next()` keeps returning Done, and an event appended later is
    // not parsed.
    void nothingAfterDone()
    {
        SseParser parser;
        parser.append("data: [DONE]\n");
        QCOMPARE(parser.next(), SseEvent::done());
        parser.append(eventLine("late"));
        QCOMPARE(parser.next(), SseEvent::done());
    }

    // An event without text still tells why the answer ended or never began.
    void reasonsWithoutText()
    {
        // Neither event has any parts: one carries only a finishReason and the other only a
        // promptFeedback blockReason.
        SseParser parser;
        parser.append(QByteArray("data: {\"candidates\":[{\"finishReason\":\"SAFETY\"}]}\r\n\r\n") +
                      "data: {\"promptFeedback\":{\"blockReason\":\"OTHER\"}}\r\n\r\n");
        // Still a Piece, with empty text. The finish reason lands in the third member and the
        // block reason, on the next line, in the fourth.
        QCOMPARE(parser.next(), (SseEvent{SseEvent::Kind::Piece, {}, u"SAFETY"_s, {}, {}}));
        QCOMPARE(parser.next(), (SseEvent{SseEvent::Kind::Piece, {}, {}, u"OTHER"_s, {}}));
        // Both lines are used up and no `[DONE]` came, so nothing follows and no Done is reported.
        QCOMPARE(parser.next(), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestSseParser)
#include "tst_sse_parser.moc"
