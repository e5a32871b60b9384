#pragma once

#include "chat_message.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

// Keeps a streaming answer in the store as it grows, so a crash or a kill loses
// only its last moments. The row is inserted with the first text, never before:
// an answer without text would go back to the service as an empty part, which it
// refuses. Later text is an UPDATE of the text alone, at most once per `interval`
// while pieces keep coming, and at once on flush().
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
    // Adds a piece to the answer's text; the store hears of it within `interval`.
    void grow(const QString &piece);
    // Stores whatever the store does not have yet, now.
    void flush();
    // Lets go of the answer; nothing more of it is written.
    void drop();

    const ChatMessage &answer() const { return m_answer; }

signals:
    // A write failed; told once per answer, as the next writes would most likely fail alike.
    void failed(const QString &message);

private:
    ChatMessage m_answer;
    bool m_unsaved = false;
    bool m_failureTold = false;
    QElapsedTimer m_sinceWrite;
    QTimer m_later;
};
