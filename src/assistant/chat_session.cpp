#include "chat_session.h"

#include "ai_setup.h"
#include "app_owned.h"
#include "chat_store.h"
#include "config_store.h"
#include "connectivity.h"
#include "openai_endpoint.h"
#include "store_error.h"
#include "store_watch.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>

ChatSession *ChatSession::create(QQmlEngine *, QJSEngine *)
{
    // Owned by C++: the conversation outlives every page that shows it.
    ChatSession *session = AppOwned<ChatSession>::forQml();
    session->watchConnectivity();
    return session;
}

ChatSession::AnswerStream ChatSession::chosenProviderAnswers()
{
    return [](QList<AiHistoryEntry> history, QString imagePath) {
        return AiChat::streamChat(std::move(history), std::move(imagePath));
    };
}

void ChatSession::followConnectivity()
{
    m_followsConnectivity = true;
}

void ChatSession::watchConnectivity()
{
    if (!m_followsConnectivity || m_connectivity)
        return;
    m_connectivity = new Connectivity(this);
    setOnline(m_connectivity->online());
    connect(m_connectivity, &Connectivity::onlineChanged, this, &ChatSession::setOnline);
    readProvider();
    StoreWatch::follow(PetConfig::table, this, [this] { readProvider(); });
}

void ChatSession::readProvider()
{
    bool local = false;
    try {
        const AiSetup setup = AiSetup::chosen();
        local = setup.provider == AiProvider::OpenAiCompatible &&
                OpenAiEndpoint::isLoopback(OpenAiEndpoint::baseUrl(setup.serverUrl));
    } catch (const AiRequestError &) {
        // Unreadable settings: the network decides, as for Gemini.
    }
    changeOnline([this, local] { m_answersLocally = local; });
}

void ChatSession::changeOnline(const std::function<void()> &change)
{
    const bool before = online();
    change();
    if (online() != before)
        emit onlineChanged();
}

ChatSession::ChatSession(AnswerStream answers, QObject *parent)
    : QObject(parent), m_answers(std::move(answers))
{
    connect(&m_writer, &AnswerWriter::failed, this, &ChatSession::errorOccurred);
    // Quitting mid-answer keeps all that came; nothing runs after the event loop ends.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, &m_writer, &AnswerWriter::flush);
}

ChatSession::~ChatSession()
{
    m_writer.flush();
    // The program's session lives as long as the process; this runs when a test's
    // ends, with its event loop no longer resuming anything.
    for (Exchange &e : m_exchanges) {
        if (e.pump)
            e.pump.destroy();
        e.stream.reset();
    }
}

// A proposal goes back only as the text of its answer, never as a call of the
// tool. That is all the model needs: a proposal is an offer the user decides on
// in the chat, not something done, so there is no result to tell it. Sending
// the call back would also need each provider's own pairing of a call with its
// result, which many local chat templates refuse. Pawlet's note that a reminder
// was added stays out too: a model that saw "Added: …" among its own turns would
// learn to write it instead of calling the tool, and the user would believe in
// a reminder that does not exist.
QList<AiHistoryEntry> ChatSession::historyFor(const QList<ChatMessage> &earlier,
                                              const ChatMessage &newMessage)
{
    auto entry = [](const ChatMessage &m) {
        return AiHistoryEntry{
            m.sender == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("assistant"), m.text};
    };
    // Newest first, then turned round. The limit counts messages that are sent,
    // not rows: after a run of failed exchanges the model still gets the last
    // twenty things actually said, instead of a context eaten up by error texts.
    QList<AiHistoryEntry> history;
    history.reserve(historyLimit);
    history.append(entry(newMessage));
    for (qsizetype i = earlier.size() - 1; i >= 0 && history.size() < historyLimit; --i) {
        AiHistoryEntry earlierEntry = entry(earlier[i]);
        if (earlierEntry.carriesText() && !earlier[i].isErrorAnswer() && !earlier[i].isPawletNote())
            history.append(std::move(earlierEntry));
    }
    std::reverse(history.begin(), history.end());
    return history;
}

QString ChatSession::imageOnlyText()
{
    return QStringLiteral("(Image attached — please analyze it)");
}

void ChatSession::setCapturing(bool capturing)
{
    if (capturing == m_capturing)
        return;
    m_capturing = capturing;
    emit capturingChanged();
}

void ChatSession::setOnline(bool online)
{
    changeOnline([this, online] { m_networkUp = online; });
}

void ChatSession::load()
{
    if (m_loaded)
        return;
    try {
        m_messages.reset(ChatStore().all());
        m_loadError.clear();
        m_loaded = true;
    } catch (const StoreError &error) {
        m_loadError = error.message();
    }
    emit loadedChanged();
}

bool ChatSession::send(const QString &text, const QString &imagePath)
{
    const QString trimmed = text.trimmed();
    if ((trimmed.isEmpty() && imagePath.isEmpty()) || !online() || typing())
        return false;
    // Sent unseen after a failed load, the new messages would stand alone in a
    // list the page does not show, and a later load would replace them.
    load();
    if (!m_loaded) {
        emit errorOccurred(m_loadError);
        return false;
    }

    ChatMessage question;
    question.sender = QStringLiteral("user");
    question.text = trimmed.isEmpty() ? imageOnlyText() : trimmed;
    if (!imagePath.isEmpty())
        question.attachedImagePath = imagePath;
    ChatMessage answer;
    answer.sender = QStringLiteral("pet");
    try {
        ChatStore store;
        question.id = store.freeId(QDateTime::currentMSecsSinceEpoch(), QStringLiteral("_user"));
        question.timestamp = QDateTime::currentDateTime();
        store.put(question);
        // Stored with its first text (see AnswerWriter); its id is taken now.
        answer.id = store.freeId(QDateTime::currentMSecsSinceEpoch(), QStringLiteral("_pet"));
        answer.timestamp = QDateTime::currentDateTime();
    } catch (const StoreError &error) {
        // What was stored stays; the page keeps the typed text to try again.
        emit errorOccurred(error.message());
        if (question.storeId != autoIncrementId)
            m_messages.append(question);
        return false;
    }

    const QList<AiHistoryEntry> history = historyFor(m_messages.messages(), question);
    m_messages.append(question);
    m_writer.begin(answer);
    m_answerRow = m_messages.append(answer);
    m_answering = true;
    emit typingChanged();

    Exchange &exchange = m_exchanges.emplace_back();
    m_current = &exchange;
    exchange.stream.emplace(m_answers(history, imagePath));
    exchange.pump = pump(&exchange).handle;
    return true;
}

ChatSession::Pump ChatSession::pump(Exchange *exchange)
{
    try {
        auto piece = co_await exchange->stream->begin();
        exchange->begun = true;
        while (piece != exchange->stream->end() && !exchange->abandoned) {
            grow(*piece);
            co_await ++piece;
        }
    } catch (const std::exception &error) {
        // The keyring or the screenshot could not be read (AiRequestError, whose
        // what() is its message), or worse: said where the answer goes.
        if (!exchange->abandoned)
            grow(QStringLiteral("[ERROR] ") + QString::fromUtf8(error.what()));
    }
    if (!exchange->abandoned) {
        m_current = nullptr;
        finish();
    }
    // The frame ends at its final suspension; it is freed from the event loop,
    // never from inside itself.
    QTimer::singleShot(0, this, &ChatSession::reap);
}

void ChatSession::setThinking(bool thinking)
{
    if (thinking == m_thinking)
        return;
    m_thinking = thinking;
    emit thinkingChanged();
}

void ChatSession::grow(const AnswerPiece &piece)
{
    if (!m_answering)
        return;
    m_writer.grow(piece);
    setThinking(m_writer.answer().text.isEmpty() && m_writer.answer().proposal.isEmpty());
    const ChatMessage &answer = m_writer.answer();
    m_answerRow = m_messages.rowOf(answer.id, m_answerRow);
    // The list was reloaded before the answer was stored: it shows again at the end.
    if (m_answerRow < 0)
        m_answerRow = m_messages.append(answer);
    else
        m_messages.updateAnswer(m_answerRow, answer);
}

void ChatSession::finish()
{
    if (!m_answering)
        return;
    m_writer.flush();
    const ChatMessage &answer = m_writer.answer();
    const int row = m_messages.rowOf(answer.id, m_answerRow);
    if (answer.saysNothing())
        m_messages.removeAt(row);
    else if (row >= 0 && m_messages.messages()[row] != answer)
        m_messages.updateAnswer(row, answer); // the store id a late first write gave it
    m_writer.drop();
    m_answering = false;
    m_answerRow = -1;
    setThinking(false);
    emit typingChanged();
    emit answerFinished();
}

void ChatSession::stop()
{
    if (!typing())
        return;
    abandonCurrent();
    finish();
}

void ChatSession::abandonCurrent()
{
    if (!m_current)
        return;
    Exchange *exchange = std::exchange(m_current, nullptr);
    exchange->abandoned = true;
    if (!exchange->begun)
        return;
    // Past the keyring the stream waits only on the network: destroying it now
    // cancels the request and closes the connection. The coroutine goes first,
    // as it waits on the stream, which must not resume it.
    exchange->pump.destroy();
    exchange->pump = {};
    exchange->stream.reset();
    m_exchanges.remove_if([exchange](const Exchange &e) { return &e == exchange; });
}

void ChatSession::reap()
{
    m_exchanges.remove_if([](Exchange &e) {
        if (e.pump && !e.pump.done())
            return false;
        if (e.pump)
            e.pump.destroy();
        return true;
    });
}

void ChatSession::clearHistory()
{
    abandonCurrent();
    m_writer.drop();
    const bool wasTyping = std::exchange(m_answering, false);
    m_answerRow = -1;
    try {
        ChatStore().clear();
        // A failed clear deleted nothing: the list stays as the store has it.
        m_messages.clear();
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
    }
    setThinking(false);
    if (wasTyping)
        emit typingChanged();
}

ReminderProposal ChatSession::proposalOf(const QString &messageId) const
{
    const int row = m_messages.rowOf(messageId);
    if (row < 0)
        return {};
    return ReminderProposal::read(m_messages.messages()[row].proposal, m_messages.now());
}

int ChatSession::undecidedProposalRow(const QString &messageId) const
{
    const int row = m_messages.rowOf(messageId);
    if (row < 0)
        return -1;
    const ChatMessage &message = m_messages.messages()[row];
    return message.proposal.isEmpty() || !message.proposalState.isEmpty() ? -1 : row;
}

bool ChatSession::addProposal(const QString &messageId)
{
    const int row = undecidedProposalRow(messageId);
    if (row < 0 || !m_saveReminder)
        return false;
    const ReminderProposal proposal = proposalOf(messageId);
    if (proposal.status != ReminderProposal::Status::Ready) {
        // Its time passed while the card showed: the card says so now.
        m_messages.setProposalState(row, QString());
        return false;
    }
    try {
        m_saveReminder(proposal);
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
        return false;
    }
    settleProposal(row, QStringLiteral("added"),
                   ReminderProposal::addedNote(proposal.title, proposal.when, m_messages.now()));
    return true;
}

void ChatSession::proposalSaved(const QString &messageId, const QString &title, const QDateTime &time)
{
    const int row = undecidedProposalRow(messageId);
    if (row >= 0)
        settleProposal(row, QStringLiteral("added"),
                       ReminderProposal::addedNote(title, time, m_messages.now()));
}

void ChatSession::dismissProposal(const QString &messageId)
{
    const int row = undecidedProposalRow(messageId);
    if (row >= 0)
        settleProposal(row, QStringLiteral("dismissed"), QString());
}

void ChatSession::settleProposal(int row, const QString &state, const QString &note)
{
    ChatMessage message = m_messages.messages()[row];
    // The answer still streaming is written by the writer: it is stored first, so
    // it has its row, and its copy takes the decision, so a later piece keeps it.
    if (m_answering && m_writer.answer().id == message.id) {
        m_writer.flush();
        m_writer.setProposalState(state);
        message.storeId = m_writer.answer().storeId;
    }
    // What the user decided shows whether or not the store keeps it.
    m_messages.setProposalState(row, state);
    ChatMessage said;
    said.sender = QStringLiteral("pawlet");
    said.text = note;
    try {
        ChatStore store;
        if (message.storeId != autoIncrementId)
            store.setProposalState(message.storeId, state);
        if (note.isEmpty())
            return;
        said.id = store.freeId(QDateTime::currentMSecsSinceEpoch(), QStringLiteral("_pet"));
        said.timestamp = QDateTime::currentDateTime();
        store.put(said);
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
        return;
    }
    m_messages.append(said);
}

void ChatSession::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
