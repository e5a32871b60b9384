#pragma once

#include <QString>

// One piece of a streamed answer: text of the answer itself, the reasoning a
// model shows before it (never sent back to the model), or a reminder the model
// proposes (ReminderTool), whose `text` is the JSON of the call's arguments.
struct AnswerPiece
{
    enum class Kind
    {
        Text,
        Thought,
        Proposal,
    };

    Kind kind = Kind::Text;
    QString text;

    AnswerPiece() = default;
    // Most pieces are answer text; tests yield plain strings.
    AnswerPiece(QString answerText) : text(std::move(answerText)) {}
    static AnswerPiece thought(QString thoughtText) { return {Kind::Thought, std::move(thoughtText)}; }
    static AnswerPiece proposal(QString arguments) { return {Kind::Proposal, std::move(arguments)}; }

    bool isThought() const { return kind == Kind::Thought; }
    bool isProposal() const { return kind == Kind::Proposal; }
    bool operator==(const AnswerPiece &) const = default;

private:
    AnswerPiece(Kind pieceKind, QString pieceText) : kind(pieceKind), text(std::move(pieceText)) {}
};
