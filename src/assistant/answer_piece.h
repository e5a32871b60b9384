#pragma once

#include <QString>

// One piece of a streamed answer: text of the answer itself, or of the
// reasoning a model shows before it (never sent back to the model).
struct AnswerPiece
{
    enum class Kind
    {
        Text,
        Thought,
    };

    Kind kind = Kind::Text;
    QString text;

    AnswerPiece() = default;
    // Most pieces are answer text; the Gemini path and tests yield plain strings.
    AnswerPiece(QString answerText) : text(std::move(answerText)) {}
    static AnswerPiece thought(QString thoughtText)
    {
        AnswerPiece piece;
        piece.kind = Kind::Thought;
        piece.text = std::move(thoughtText);
        return piece;
    }

    bool isThought() const { return kind == Kind::Thought; }
    bool operator==(const AnswerPiece &) const = default;
};
