#pragma once

#include <QString>

// Reasoning models served by llama.cpp or older Ollama versions open their
// content with their thinking, as "<think>…</think>", before the answer. This
// tells the two apart as the content streams in, however the tags are cut
// between chunks. Only a block that opens the content counts (white space may
// come first); a "<think>" after answer text is answer text.
class ThinkBlockSplitter
{
public:
    // Adds what `content` brings to `text` and `thought`. Only what may still be
    // part of a tag waits (and leading white space until the answer begins), so
    // text is never held longer than a tag could take.
    void take(QString content, QString &text, QString &thought);

    // The content ended: what waits goes where it would have gone, as text when
    // no block opened, as thought inside an unclosed one.
    void flush(QString &text, QString &thought);

private:
    enum class State
    {
        Opening,      // nothing but white space and perhaps the start of "<think>" so far
        Thinking,     // inside the block
        AfterThought, // the block closed; the white space before the answer is dropped
        Answer,
    };

    State m_state = State::Opening;
    // Content not yet placed: in Opening all of it, in Thinking what could be
    // the start of "</think>"; in the other states it is what take() passes on.
    QString m_held;
};
