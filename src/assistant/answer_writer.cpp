#include "answer_writer.h"

#include "assistant_log.h"
#include "chat_store.h"
#include "store_error.h"

AnswerWriter::AnswerWriter(QObject *parent) : QObject(parent)
{
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &AnswerWriter::flush);
}

void AnswerWriter::begin(ChatMessage answer)
{
    drop();
    m_answer = std::move(answer);
}

void AnswerWriter::grow(const AnswerPiece &piece)
{
    if (piece.isProposal()) {
        if (!m_answer.proposal.isEmpty())
            return; // one card per answer
        // A call without arguments still shows, as a proposal Pawlet cannot read.
        m_answer.proposal = piece.text.isEmpty() ? QStringLiteral("{}") : piece.text;
    } else if (piece.isThought()) {
        m_answer.thought += piece.text;
        // Thinking time is the wait for the answer; reasoning interleaved later does not add to it.
        if (m_answer.text.isEmpty()) {
            if (!m_thinking.isValid())
                m_thinking.start();
            m_answer.thoughtSeconds = thoughtSecondsSoFar();
        }
    } else {
        if (m_thinking.isValid()) {
            m_answer.thoughtSeconds = thoughtSecondsSoFar();
            m_thinking.invalidate();
        }
        m_answer.text += piece.text;
    }
    m_unsaved = true;
    if (m_later.isActive())
        return;
    const auto since =
        std::chrono::milliseconds(m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : interval.count());
    if (since >= interval)
        flush();
    else
        m_later.start(interval - since);
}

void AnswerWriter::flush()
{
    m_later.stop();
    if (!m_unsaved || m_answer.saysNothing())
        return;
    try {
        ChatStore store;
        if (m_answer.storeId == autoIncrementId)
            store.put(m_answer);
        else
            store.setAnswerText(m_answer);
        m_unsaved = false;
    } catch (const StoreError &error) {
        // The answer stays on screen; only keeping it failed.
        PAWLET_WARN(lcAssistant) << error.message();
        if (!std::exchange(m_failureTold, true))
            emit failed(error.message());
    }
    // A failed write waits its turn too, so a broken store is not retried per piece.
    m_sinceWrite.start();
}

void AnswerWriter::drop()
{
    m_later.stop();
    m_answer = {};
    m_unsaved = false;
    m_failureTold = false;
    m_sinceWrite.invalidate();
    m_thinking.invalidate();
}

int AnswerWriter::thoughtSecondsSoFar() const
{
    // Rounded, and never "0 s" for a thought that was there at all.
    return std::max<int>(1, int((m_thinking.elapsed() + 500) / 1000));
}
