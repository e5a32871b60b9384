#pragma once

#include "ai_chat.h"
#include "answer_writer.h"
#include "chat_message_model.h"
#include "reminder_proposal.h"

#include <QCoroAsyncGenerator>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <coroutine>
#include <functional>
#include <list>
#include <optional>

class Connectivity;
class QJSEngine;
class QQmlEngine;

// The conversation with the pet and its one running exchange. It lives as long
// as the process, so an answer keeps streaming while the chat page is closed and
// the page shows it whole when it reopens.
//
// An exchange stores the user's message at once and the pet's answer as it grows
// (see AnswerWriter), so a crash, a kill or a quit mid-answer keeps what came; each
// piece changes only the answer's row in `messages`.
//
// A reminder the model proposes stays a proposal on its answer until the user
// adds it (stored through the application's ReminderSaver), edits and saves it
// in the reminders' own dialog, or dismisses it; adding it makes the pet say so.
class ChatSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ChatMessageModel *messages READ messages CONSTANT)
    // Empty once the history is loaded; the store's message when it could not be.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadedChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // True while an answer streams in.
    Q_PROPERTY(bool typing READ typing NOTIFY typingChanged)
    // True while the streaming answer is a model's reasoning, before any of its text.
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    // True while a screen capture for the next message runs.
    Q_PROPERTY(bool capturing READ capturing WRITE setCapturing NOTIFY capturingChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
public:
    // Yields the answer to the conversation (most recent last) and an optional
    // screenshot, as AiChat::streamChat does.
    using AnswerStream = std::function<QCoro::AsyncGenerator<AnswerPiece>(QList<AiHistoryEntry>, QString)>;
    // Stores a proposed reminder as a reminder; throws StoreError when it cannot.
    // The application gives it, since the reminders are another feature's.
    using ReminderSaver = std::function<void(const ReminderProposal &)>;

    // The application owns the one QML shows (AppOwned).
    static ChatSession *create(QQmlEngine *, QJSEngine *);
    // The program's answers: from the provider chosen in the settings at each send.
    static AnswerStream chosenProviderAnswers();

    explicit ChatSession(AnswerStream answers, QObject *parent = nullptr);
    ~ChatSession() override;

    // How many messages go with a request, the new one included.
    static constexpr int historyLimit = 20;
    // The conversation sent for a new message: its last `historyLimit` messages
    // that say something to the model. Rows without text (an answer cut short
    // before its first piece by an older version), Pawlet's own "[ERROR] "
    // answers and its notes are left out, and so are proposals (see the .cpp).
    static QList<AiHistoryEntry> historyFor(const QList<ChatMessage> &earlier, const ChatMessage &newMessage);
    // What is sent when the user sends a screenshot without words.
    static QString imageOnlyText();

    ChatMessageModel *messages() { return &m_messages; }
    QString loadError() const { return m_loadError; }
    bool loaded() const { return m_loaded; }
    bool typing() const { return m_answering; }
    bool thinking() const { return m_thinking; }
    bool capturing() const { return m_capturing; }
    void setCapturing(bool capturing);
    // Whether the chat can reach whoever answers it: the desktop is online, or
    // the chosen server is on this computer (a local model needs no network).
    bool online() const { return m_networkUp || m_answersLocally; }
    // What the desktop says of its network.
    void setOnline(bool online);
    // Online follows the desktop's connectivity from the moment QML first shows
    // the chat (nothing is sent before): a pet left alone loads no network service.
    void followConnectivity();

    void setReminderSaver(ReminderSaver saver) { m_saveReminder = std::move(saver); }
    // The current moment, for proposals and the notes about them; tests fix it.
    void setClock(std::function<QDateTime()> now) { m_messages.setClock(std::move(now)); }
    // The reminder the message `messageId` proposes, as of now; unreadable when it proposes none.
    ReminderProposal proposalOf(const QString &messageId) const;

    // Reads the whole history, once it succeeds; later calls do nothing.
    Q_INVOKABLE void load();
    // Starts an exchange with the trimmed text (or the image-only text when only
    // a screenshot goes). A history that could not be loaded is tried again first,
    // so the page shows the whole conversation with the new message. False when
    // nothing was sent: blank, offline, an answer still streaming, or the store
    // could not be read or refused the message (told through errorOccurred); the
    // page then keeps what the user typed.
    Q_INVOKABLE bool send(const QString &text, const QString &imagePath = {});
    // Ends the streaming answer now: the request is cancelled and the part
    // received so far is kept as the answer.
    Q_INVOKABLE void stop();
    // Deletes every message and stops the running exchange; nothing of it comes back.
    Q_INVOKABLE void clearHistory();
    // Stores the reminder the message proposes, marks the proposal added and has
    // the pet say so. False when nothing was stored: the proposal is decided
    // already, unreadable, or its time has passed (its card then shows so), or
    // the store refused (told through errorOccurred).
    Q_INVOKABLE bool addProposal(const QString &messageId);
    // The user saved the proposal of the message through the New Reminder
    // dialog, perhaps changed to `title` at `time`: marked added, and the pet says so.
    Q_INVOKABLE void proposalSaved(const QString &messageId, const QString &title, const QDateTime &time);
    // The user does not want the proposed reminder.
    Q_INVOKABLE void dismissProposal(const QString &messageId);
    // An answer's text, as the user copies it from its bubble.
    Q_INVOKABLE static void copyToClipboard(const QString &text);
    // A local file's URL, whatever characters its name holds.
    Q_INVOKABLE static QUrl fileUrl(const QString &path) { return QUrl::fromLocalFile(path); }

signals:
    void loadedChanged();
    void typingChanged();
    void thinkingChanged();
    void capturingChanged();
    void onlineChanged();
    // An exchange ended (answered, failed or stopped) and its answer is stored.
    void answerFinished();
    void errorOccurred(const QString &message);

private:
    struct Pump
    {
        struct promise_type
        {
            Pump get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
            std::suspend_never initial_suspend() noexcept { return {}; }
            // Kept until reaped, so the session can tell a running exchange from a finished one.
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() noexcept {}
            void unhandled_exception() noexcept { std::terminate(); }
        };
        std::coroutine_handle<promise_type> handle;
    };

    // One request's stream and the coroutine reading it.
    struct Exchange
    {
        std::optional<QCoro::AsyncGenerator<AnswerPiece>> stream;
        std::coroutine_handle<> pump;
        // Until the first piece the stream may be waiting on the keyring, where it
        // must not be destroyed; a stop then only abandons it, and the stream is
        // dropped (its request cancelled) as soon as it next hands anything over.
        bool begun = false;
        bool abandoned = false;
    };

    // Starts following the connectivity and the chosen provider, if asked to and not yet doing so.
    void watchConnectivity();
    void readProvider();
    // Applies a change of either half of online(), telling it only when the whole changed.
    void changeOnline(const std::function<void()> &change);
    Pump pump(Exchange *exchange);
    void grow(const AnswerPiece &piece);
    void setThinking(bool thinking);
    // Stores the answer as it stands and clears the typing state. An answer
    // without text leaves no row behind.
    void finish();
    // Lets go of the current exchange: cancelled at once when that is safe,
    // otherwise at its next piece.
    void abandonCurrent();
    // Frees the exchanges whose coroutine has ended.
    void reap();
    // The row of the message whose proposal the user has not decided on yet; -1 for none.
    int undecidedProposalRow(const QString &messageId) const;
    // Records the user's decision on that row's proposal, and adds the pet's `note` when given.
    void settleProposal(int row, const QString &state, const QString &note);

    AnswerStream m_answers;
    ReminderSaver m_saveReminder;
    ChatMessageModel m_messages;
    QString m_loadError;
    bool m_loaded = false;
    bool m_capturing = false;
    bool m_networkUp = true;
    bool m_answersLocally = false;
    bool m_followsConnectivity = false;
    Connectivity *m_connectivity = nullptr;

    // The running exchange's answer: its record so far (in m_writer) and the row
    // it was last seen in. The row is only a hint: the answer is found by its id,
    // so a list reset mid-answer never sends a piece to another message.
    bool m_answering = false;
    bool m_thinking = false;
    AnswerWriter m_writer;
    int m_answerRow = -1;
    Exchange *m_current = nullptr;
    std::list<Exchange> m_exchanges;
};
