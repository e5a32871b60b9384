#include "chat_session.h"

#include "assistant_log.h"
#include "chat_store.h"
#include "connectivity.h"
#include "store_error.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>

ChatSession &ChatSession::instance()
{
    static ChatSession *session = [] {
        auto *s = new ChatSession([](QList<AiHistoryEntry> history, QString imagePath) {
            return AiApiService::streamChat(std::move(history), std::move(imagePath));
        });
        auto *connectivity = new Connectivity(s);
        s->setOnline(connectivity->online());
        connect(connectivity, &Connectivity::onlineChanged, s, &ChatSession::setOnline);
        return s;
    }();
    return *session;
}

ChatSession *ChatSession::create(QQmlEngine *, QJSEngine *)
{
    // Owned by C++: the conversation outlives every page that shows it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

ChatSession::ChatSession(AnswerStream answers, QObject *parent) : QObject(parent), m_answers(std::move(answers)) {}

ChatSession::~ChatSession()
{
    // The program's session lives as long as the process; this runs when a test's
    // ends, with its event loop no longer resuming anything.
    for (Exchange &e : m_exchanges) {
        if (e.pump)
            e.pump.destroy();
        e.stream.reset();
    }
}

QList<AiHistoryEntry> ChatSession::historyFor(const QList<ChatMessage> &earlier, const ChatMessage &newMessage)
{
    QList<AiHistoryEntry> history;
    const qsizetype from = std::max<qsizetype>(0, earlier.size() - (historyLimit - 1));
    history.reserve(earlier.size() - from + 1);
    auto entry = [](const ChatMessage &m) {
        return AiHistoryEntry{m.sender == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("assistant"),
                              m.text};
    };
    for (qsizetype i = from; i < earlier.size(); ++i)
        history.append(entry(earlier[i]));
    history.append(entry(newMessage));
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
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged();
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
    if ((trimmed.isEmpty() && imagePath.isEmpty()) || !m_online || typing())
        return false;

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
        answer.id = store.freeId(QDateTime::currentMSecsSinceEpoch(), QStringLiteral("_pet"));
        answer.timestamp = QDateTime::currentDateTime();
        store.put(answer);
    } catch (const StoreError &error) {
        // What was stored stays; the page keeps the typed text to try again.
        emit errorOccurred(error.message());
        if (question.storeId != autoIncrementId)
            m_messages.append(question);
        return false;
    }

    const QList<AiHistoryEntry> history = historyFor(m_messages.messages(), question);
    m_messages.append(question);
    m_answer = answer;
    m_answerRow = m_messages.append(answer);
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
        finish(false);
    }
    // The frame ends at its final suspension; it is freed from the event loop,
    // never from inside itself.
    QTimer::singleShot(0, this, &ChatSession::reap);
}

void ChatSession::grow(const QString &piece)
{
    if (m_answerRow < 0)
        return;
    m_answer.text += piece;
    m_messages.setText(m_answerRow, m_answer.text);
}

void ChatSession::finish(bool stopped)
{
    if (m_answerRow < 0)
        return;
    try {
        if (stopped && m_answer.text.isEmpty()) {
            ChatStore().remove(m_answer.storeId);
            m_messages.removeAt(m_answerRow);
        } else {
            ChatStore().put(m_answer);
        }
    } catch (const StoreError &error) {
        // The answer stays on screen; only keeping it failed.
        PAWLET_WARN(lcAssistant) << error.message();
        emit errorOccurred(error.message());
    }
    m_answerRow = -1;
    emit typingChanged();
    emit answerFinished();
}

void ChatSession::stop()
{
    if (!typing())
        return;
    abandonCurrent();
    finish(true);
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
    const bool wasTyping = typing();
    m_answerRow = -1;
    try {
        ChatStore().clear();
        // A failed clear deleted nothing: the list stays as the store has it.
        m_messages.clear();
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
    }
    if (wasTyping)
        emit typingChanged();
}

void ChatSession::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
