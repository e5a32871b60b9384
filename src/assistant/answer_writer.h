#pragma once

#include "answer_piece.h"
#include "chat_message.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

// Keeps a streaming answer in the store as it grows, so a crash or a kill loses
// only its last moments. The row is inserted with the first text, thought or
// proposal, never before (an answer row without any says nothing; one with only
// a thought or a proposal is never sent back, see ChatSession::historyFor).
// Later pieces are an UPDATE of the text, thought and proposal alone, at most
// once per `interval` while pieces keep coming, and at once on flush(). The
// thought's length in seconds runs from its first piece to the answer's first
// text. An answer keeps the first reminder proposed in it.
class AnswerWriter : public QObject
{
    Q_OBJECT
public:
    // Short enough that a kill loses little; long enough that a fast stream of
    // small pieces costs a couple of writes a second, not one per piece.
    static constexpr std::chrono::milliseconds interval{500};

    explicit AnswerWriter(QObject *parent = nullptr);

    // Takes on a new answer, not yet stored, and lets go of the previous one.
    void begin(ChatMessage answer);
    // Adds a piece to the answer's text, thought or proposal; the store hears of it within `interval`.
    void grow(const AnswerPiece &piece);
    // What the user did with the answer's proposal, written by the chat itself:
    // kept here so the writer's copy never turns it back.
    void setProposalState(const QString &state) { m_answer.proposalState = state; }
    // Stores whatever the store does not have yet, now.
    void flush();
    // Lets go of the answer; nothing more of it is written.
    void drop();

    const ChatMessage &answer() const { return m_answer; }

signals:
    // A write failed; told once per answer, as the next writes would most likely fail alike.
    void failed(const QString &message);

private:
    int thoughtSecondsSoFar() const;

    ChatMessage m_answer;
    bool m_unsaved = false;
    bool m_failureTold = false;
    QElapsedTimer m_sinceWrite;
    QElapsedTimer m_thinking; // valid from the first thought until the first text
    QTimer m_later;
};
