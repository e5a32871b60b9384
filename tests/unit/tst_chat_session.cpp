// The chat's session against a real database file and a scripted answer stream:
// what is sent, how an answer grows on screen, what is stored and when, and what
// stopping, clearing and refusing leave behind.
#include "chat_session.h"
#include "chat_store.h"
#include "connectivity.h"
#include "sqlite_database.h"
#include "storage.h"
#include "store_error.h"
#include "store_watch.h"
#include "temp_store.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Lets a scripted stream wait where the network would.
class Gate : public QObject
{
    Q_OBJECT
signals:
    void opened();
};

// Waits for the gate the way the client waits for its reply: safe to destroy
// while suspended (it disconnects), so a cancelled stream is never resumed.
class GateWait
{
public:
    explicit GateWait(Gate *gate) : m_gate(gate) {}
    ~GateWait() { QObject::disconnect(m_connection); }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        m_connection = QObject::connect(m_gate, &Gate::opened, m_gate, [this, awaiting] {
            QObject::disconnect(m_connection);
            awaiting.resume();
        });
    }
    void await_resume() noexcept {}

private:
    Gate *m_gate;
    QMetaObject::Connection m_connection;
};

// A stream's script: texts to yield; an empty entry waits for the gate, and one
// that begins with thoughtMark (proposalMark) is yielded, without it, as a
// thought (the arguments of a proposed reminder).
struct Script
{
    QStringList steps;
    std::optional<QString> failure; // thrown as AiRequestError at the end
};

const QString thoughtMark = u"💭"_s;
const QString proposalMark = u"⏰"_s;

struct StreamLog
{
    QList<QList<AiHistoryEntry>> histories;
    int finished = 0;  // streams that ran to their end
    int destroyed = 0; // streams whose frame went away (ended or cancelled)
};

// Counts its own end, so a test sees the stream's frame destroyed by a cancel.
struct FrameGuard
{
    StreamLog *log;
    ~FrameGuard() { ++log->destroyed; }
};

QCoro::AsyncGenerator<AnswerPiece> scripted(Script script, Gate *gate, StreamLog *log)
{
    FrameGuard guard{log};
    for (QString step : script.steps) {
        if (step.isEmpty())
            co_await GateWait(gate);
        else if (step.startsWith(thoughtMark))
            co_yield AnswerPiece::thought(step.mid(thoughtMark.size()));
        else if (step.startsWith(proposalMark))
            co_yield AnswerPiece::proposal(step.mid(proposalMark.size()));
        else
            co_yield AnswerPiece(step);
    }
    ++log->finished;
    if (script.failure)
        throw AiRequestError(*script.failure);
}

ChatMessage message(const QString &sender, const QString &text)
{
    ChatMessage m;
    m.sender = sender;
    m.text = text;
    return m;
}

QString line(const ChatMessage &m)
{
    return m.sender + u':' + m.text;
}

QString line(const AiHistoryEntry &e)
{
    return e.role + u':' + e.content;
}

// Messages or history entries as "sender:text" lines.
template<class Item> QStringList texts(const QList<Item> &items)
{
    QStringList out;
    for (const Item &item : items)
        out << line(item);
    return out;
}

// "sender:text" lines become messages.
QList<ChatMessage> messagesOf(const QStringList &lines)
{
    QList<ChatMessage> out;
    for (const QString &line : lines)
        out << message(line.section(u':', 0, 0), line.section(u':', 1));
    return out;
}

// Sets the chat table aside, so reading the history fails as a broken store's
// would, and puts it back.
void setChatTableAside(bool aside)
{
    Storage::forThread().db().write([aside] {
        Storage::forThread().db().exec(aside ? "ALTER TABLE chatMessages RENAME TO chatMessagesAside"
                                             : "ALTER TABLE chatMessagesAside RENAME TO chatMessages");
    });
}

void storeEarlier(const QStringList &lines, const QDateTime &at = QDateTime::currentDateTime())
{
    ChatStore store;
    int n = 0;
    for (ChatMessage m : messagesOf(lines)) {
        m.id = u"earlier_%1"_s.arg(++n);
        m.timestamp = at.addMSecs(n);
        store.put(m);
    }
}

// The clock of the tests of proposals, and the reminders they propose.
const QDateTime fixedNow(QDate(2026, 12, 18), QTime(14, 5));
const QString stretch = uR"({"title":"Stretch","when":"2026-12-18T14:20","repeat":"once"})"_s;
const QString stretchAdded = u"pawlet:*wags tail* Added: Stretch, today 14:20."_s;

// Where the session's proposals would be stored; a failing one refuses as a broken store does.
struct SavedReminders
{
    QList<ReminderProposal> saved;
    bool fails = false;

    ChatSession::ReminderSaver saver()
    {
        return [this](const ReminderProposal &proposal) {
            if (fails)
                throw StoreError(u"pawlet.db"_s, u"disk I/O error"_s);
            saved.append(proposal);
        };
    }
};

// A question and its answer, which proposes `arguments`, in the store; the answer's id.
QString storeProposal(const QString &arguments, const QString &state = {})
{
    storeEarlier({u"user:Remind me"_s, u"pet:On it!"_s}, QDateTime::currentDateTime().addSecs(-60));
    ChatStore store;
    ChatMessage answer = store.all().last();
    answer.proposal = arguments;
    answer.proposalState = state;
    store.put(answer);
    return answer.id;
}

QString proposalStatus(ChatSession &session, int row)
{
    ChatMessageModel *model = session.messages();
    return model->data(model->index(row), ChatMessageModel::ProposalStatusRole).toString();
}

} // namespace

class TestChatSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> m_temp;
    Gate m_gate;
    StreamLog m_log;
    Script m_script;

    std::unique_ptr<ChatSession> makeSession()
    {
        auto session = std::make_unique<ChatSession>([this](QList<AiHistoryEntry> history, QString) {
            m_log.histories.append(history);
            return scripted(m_script, &m_gate, &m_log);
        });
        session->load();
        return session;
    }

    QList<ChatMessage> stored() { return ChatStore().all(); }

    SavedReminders m_reminders;

    // A session on the fixed clock whose proposals go to m_reminders.
    std::unique_ptr<ChatSession> makeDecidingSession()
    {
        auto session = makeSession();
        session->setClock([] { return fixedNow; });
        session->setReminderSaver(m_reminders.saver());
        return session;
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<TempStore>();
        Storage::initAt(m_temp->path());
        m_log = {};
        m_script = {};
        m_reminders = {};
    }
    void cleanup()
    {
        Storage::closeForThread();
        m_temp.reset();
    }

    void historyHoldsTheLatestTwenty_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("firstSentIndex");
        QTest::newRow("first message") << 0 << 1 << 0;
        QTest::newRow("19 before") << 19 << 20 << 0;
        QTest::newRow("20 before") << 20 << 20 << 1;
        QTest::newRow("30 before") << 30 << 20 << 11;
    }
    void historyHoldsTheLatestTwenty()
    {
        QFETCH(int, earlier);
        QFETCH(int, sent);
        QFETCH(int, firstSentIndex);
        QList<ChatMessage> messages;
        for (int i = 0; i < earlier; ++i)
            messages << message(i % 2 ? QStringLiteral("pet") : QStringLiteral("user"), QString::number(i));
        const QList<AiHistoryEntry> history = ChatSession::historyFor(messages, message(u"user"_s, u"new"_s));
        QCOMPARE(history.size(), sent);
        QCOMPARE(history.last().content, u"new"_s);
        QCOMPARE(history.last().role, u"user"_s);
        if (earlier > 0)
            QCOMPARE(history.first().content, QString::number(firstSentIndex));
    }

    void rolesOfTheHistory()
    {
        const QList<ChatMessage> earlier{message(u"user"_s, u"hi"_s), message(u"pet"_s, u"Hello"_s),
                                         message(u"robot"_s, u"?"_s)};
        const QList<AiHistoryEntry> history =
            ChatSession::historyFor(earlier, message(u"user"_s, u"again"_s));
        QStringList roles;
        for (const AiHistoryEntry &e : history)
            roles << e.role;
        // Any sender but the user is the assistant.
        QCOMPARE(roles, (QStringList{u"user"_s, u"assistant"_s, u"assistant"_s, u"user"_s}));
    }

    // Only what was said goes back: the service refuses an empty part, and an
    // error text is Pawlet's, not the model's. The limit counts what is sent.
    void historyLeavesOutWhatWasNotSaid_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("answer cut before its first piece")
            << QStringList{u"user:a"_s, u"pet:"_s, u"user:b"_s, u"pet:B"_s}
            << QStringList{u"user:a"_s, u"user:b"_s, u"assistant:B"_s, u"user:new"_s};
        QTest::newRow("answer of white space only")
            << QStringList{u"user:a"_s, u"pet: \n\t\u00a0"_s} << QStringList{u"user:a"_s, u"user:new"_s};
        QTest::newRow("error answers")
            << QStringList{u"user:a"_s, u"pet:[ERROR] Could not reach AI service. Please try again."_s,
                           u"user:a"_s, u"pet:[ERROR] Rate limit reached."_s, u"pet:[ERRORS] are words"_s}
            << QStringList{u"user:a"_s, u"user:a"_s, u"assistant:[ERRORS] are words"_s, u"user:new"_s};
        QTest::newRow("Pawlet's own notes")
            << QStringList{u"user:a"_s, u"pet:Sure"_s, u"pawlet:*wags tail* Added: Tea, today 9:00."_s}
            << QStringList{u"user:a"_s, u"assistant:Sure"_s, u"user:new"_s};
        QTest::newRow("the user's words, whatever they look like")
            << QStringList{u"user:[ERROR] what does this mean?"_s}
            << QStringList{u"user:[ERROR] what does this mean?"_s, u"user:new"_s};

        QStringList nineteenAsked, twentySent;
        for (int i = 0; i < 19; ++i) {
            nineteenAsked << u"user:%1"_s.arg(i) << u"pet:[ERROR] Request timed out."_s << u"pet:"_s;
            twentySent << u"user:%1"_s.arg(i);
        }
        twentySent << u"user:new"_s;
        QTest::newRow("twenty messages sent, however many rows") << nineteenAsked << twentySent;
        QTest::newRow("the twenty-first stays out")
            << (QStringList{u"user:too old"_s} + nineteenAsked) << twentySent;
    }
    void historyLeavesOutWhatWasNotSaid()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QStringList, sent);
        QCOMPARE(texts(ChatSession::historyFor(messagesOf(earlier), message(u"user"_s, u"new"_s))), sent);
    }

    void connectivityRule_data()
    {
        QTest::addColumn<QNetworkInformation::Reachability>("reachability");
        QTest::addColumn<bool>("online");
        QTest::newRow("not known yet") << QNetworkInformation::Reachability::Unknown << true;
        QTest::newRow("no connection") << QNetworkInformation::Reachability::Disconnected << false;
        QTest::newRow("local network only") << QNetworkInformation::Reachability::Local << true;
        QTest::newRow("site") << QNetworkInformation::Reachability::Site << true;
        QTest::newRow("internet") << QNetworkInformation::Reachability::Online << true;
    }
    void connectivityRule()
    {
        QFETCH(QNetworkInformation::Reachability, reachability);
        QFETCH(bool, online);
        QCOMPARE(Connectivity::isOnline(reachability), online);
    }

    // The answer grows in its own row, one change per piece; this quick exchange
    // writes the store three times: the question, the first piece, the end.
    void anAnswerGrowsInOneRowAndIsStored()
    {
        m_script.steps = {u"Hel"_s, QString(), u"lo 🐾"_s};
        auto session = makeSession();
        ChatMessageModel *model = session->messages();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy writes(&StoreWatch::instance(), &StoreWatch::collectionChanged);

        QVERIFY(session->send(u"  Hi there  "_s));
        QVERIFY(session->typing());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(texts(model->messages()), (QStringList{u"user:Hi there"_s, u"pet:Hel"_s}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        QCOMPARE(m_log.histories.size(), 1);
        QCOMPARE(m_log.histories[0].size(), 1);

        QSignalSpy finished(session.get(), &ChatSession::answerFinished);
        emit m_gate.opened();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model->data(model->index(1), ChatMessageModel::TextRole).toString(), u"Hello 🐾"_s);
        QVERIFY(!session->typing());
        QCOMPARE(resets.size(), 0);

        QCOMPARE(writes.size(), 3);
        QCOMPARE(texts(stored()), (QStringList{u"user:Hi there"_s, u"pet:Hello 🐾"_s}));
        QCOMPARE(stored(), model->messages());
        QVERIFY(stored()[0].id.endsWith(u"_user"_s));
        QVERIFY(stored()[1].id.endsWith(u"_pet"_s));

        // A new session (the next start) shows the same conversation.
        ChatSession reopened({});
        reopened.load();
        QCOMPARE(reopened.messages()->messages(), model->messages());
    }

    // What has arrived is in the store while the answer streams, so a kill
    // loses only the last moments: a stalled stream's pieces are written within
    // the interval, and stopping, quitting or the session's end write at once.
    void piecesAreStoredWhileTheyArrive_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("stream stalls") << u"stall"_s;
        QTest::newRow("stop") << u"stop"_s;
        QTest::newRow("application quits") << u"quit"_s;
        QTest::newRow("session ends") << u"end"_s;
    }
    void piecesAreStoredWhileTheyArrive()
    {
        QFETCH(QString, ending);
        m_script.steps = {u"One "_s, u"two "_s, u"three"_s, QString(), u" four"_s};
        auto session = makeSession();
        QSignalSpy writes(&StoreWatch::instance(), &StoreWatch::collectionChanged);
        QVERIFY(session->send(u"Count"_s));
        // The first piece at once; the next ones wait their turn.
        QCOMPARE(texts(stored()), (QStringList{u"user:Count"_s, u"pet:One "_s}));
        if (ending == u"stall"_s) {
            QTRY_COMPARE(texts(stored()), (QStringList{u"user:Count"_s, u"pet:One two three"_s}));
        } else {
            if (ending == u"stop"_s)
                session->stop();
            else if (ending == u"quit"_s)
                QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
            else
                session.reset();
            QCOMPARE(texts(stored()), (QStringList{u"user:Count"_s, u"pet:One two three"_s}));
        }
        // The question, the first piece, the rest: not one write per piece.
        QCOMPARE(writes.size(), 3);
        if (session && session->typing()) {
            emit m_gate.opened();
            QTRY_VERIFY(!session->typing());
            QCOMPARE(texts(stored()), (QStringList{u"user:Count"_s, u"pet:One two three four"_s}));
        }
    }

    // A reasoning model's thought shows and is kept apart from its answer: the
    // pet is "thinking" until the first text, and nothing of it goes back.
    void aThoughtIsKeptApartFromTheAnswer()
    {
        m_script.steps = {thoughtMark + u"The user "_s, thoughtMark + u"says hi."_s, QString(), u"Hello!"_s};
        auto session = makeSession();
        QSignalSpy thinking(session.get(), &ChatSession::thinkingChanged);
        QVERIFY(session->send(u"hi"_s));
        QVERIFY(session->thinking());
        const ChatMessage &streaming = session->messages()->messages().last();
        QCOMPARE(streaming.thought, u"The user says hi."_s);
        QCOMPARE(streaming.text, QString());
        // A thought alone is stored too, so a kill keeps it.
        QTRY_COMPARE(stored().size(), 2);
        QTRY_COMPARE(stored().last().thought, u"The user says hi."_s);

        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QVERIFY(!session->thinking());
        QCOMPARE(thinking.size(), 2);
        const ChatMessage answer = stored().last();
        QCOMPARE(answer.text, u"Hello!"_s);
        QCOMPARE(answer.thought, u"The user says hi."_s);
        QVERIFY(answer.thoughtSeconds >= 1);
        QCOMPARE(session->messages()->messages().last(), answer);

        m_script.steps = {u"Again"_s};
        QVERIFY(session->send(u"and now?"_s));
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(m_log.histories.last()),
                 (QStringList{u"user:hi"_s, u"assistant:Hello!"_s, u"user:and now?"_s}));
    }

    // Stopped while it only thought, the answer keeps its thought on screen and
    // in the store, and the next request skips it (it says nothing to the model).
    void stopWhileThinkingKeepsTheThought()
    {
        m_script.steps = {thoughtMark + u"Hmm"_s, QString(), u"never"_s};
        auto session = makeSession();
        QVERIFY(session->send(u"hi"_s));
        QVERIFY(session->thinking());
        session->stop();
        QVERIFY(!session->thinking());
        QCOMPARE(stored().size(), 2);
        QCOMPARE(stored().last().thought, u"Hmm"_s);
        QCOMPARE(stored().last().text, QString());
        m_script.steps = {u"Sure"_s};
        QVERIFY(session->send(u"again"_s));
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(m_log.histories.last()), (QStringList{u"user:hi"_s, u"user:again"_s}));
    }

    // A page opened after the history could not be read shows it all once a
    // message goes, and the answer streams into its own row.
    void aSendAfterALoadErrorBringsTheWholeConversation()
    {
        storeEarlier({u"user:Earlier"_s, u"pet:Answer"_s});
        m_script.steps = {u"Hel"_s, QString(), u"lo"_s};
        setChatTableAside(true);
        auto session = makeSession();
        QVERIFY(!session->loaded());
        QVERIFY(!session->loadError().isEmpty());
        // Still unreadable: nothing goes, and the user hears why.
        QSignalSpy errors(session.get(), &ChatSession::errorOccurred);
        QVERIFY(!session->send(u"Hi"_s));
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_log.histories.isEmpty());

        setChatTableAside(false);
        QVERIFY(session->send(u"Hi"_s));
        QVERIFY(session->loaded());
        QVERIFY(session->loadError().isEmpty());
        QCOMPARE(texts(session->messages()->messages()),
                 (QStringList{u"user:Earlier"_s, u"pet:Answer"_s, u"user:Hi"_s, u"pet:Hel"_s}));
        QCOMPARE(texts(m_log.histories.value(0)),
                 (QStringList{u"user:Earlier"_s, u"assistant:Answer"_s, u"user:Hi"_s}));
        session->load(); // the page opened again
        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(session->messages()->messages()),
                 (QStringList{u"user:Earlier"_s, u"pet:Answer"_s, u"user:Hi"_s, u"pet:Hello"_s}));
        QCOMPARE(session->messages()->messages(), stored());
    }

    // The list reloaded mid-answer: the pieces still go to the answer, wherever
    // its row now is, and an answer not stored yet shows again at the end.
    void aReloadMidAnswerKeepsTheAnswerInItsRow_data()
    {
        QTest::addColumn<int>("earlierAheadSecs"); // how far ahead the clock was that wrote the earlier rows
        QTest::addColumn<QStringList>("firstSteps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("new exchange sorts first, answer stored")
            << 3600 << QStringList{u"Hel"_s, QString(), u"lo"_s}
            << QStringList{u"user:Hi"_s, u"pet:Hello"_s, u"user:Earlier"_s, u"pet:Answer"_s};
        QTest::newRow("answer not stored yet")
            << -60 << QStringList{QString(), u"Hello"_s}
            << QStringList{u"user:Earlier"_s, u"pet:Answer"_s, u"user:Hi"_s, u"pet:Hello"_s};
    }
    void aReloadMidAnswerKeepsTheAnswerInItsRow()
    {
        QFETCH(int, earlierAheadSecs);
        QFETCH(QStringList, firstSteps);
        QFETCH(QStringList, shown);
        storeEarlier({u"user:Earlier"_s, u"pet:Answer"_s},
                     QDateTime::currentDateTime().addSecs(earlierAheadSecs));
        m_script.steps = firstSteps;
        auto session = makeSession();
        QVERIFY(session->send(u"Hi"_s));
        session->messages()->reset(stored());
        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(session->messages()->messages()), shown);
        QCOMPARE(texts(stored()), shown);
    }

    void refusedSendsKeepEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offline");
        QTest::newRow("only spaces") << u"  \t "_s << false;
        QTest::newRow("offline") << u"Hello"_s << true;
    }
    void refusedSendsKeepEverythingAsItWas()
    {
        QFETCH(QString, text);
        QFETCH(bool, offline);
        auto session = makeSession();
        session->setOnline(!offline);
        QVERIFY(!session->send(text));
        QCOMPARE(session->messages()->rowCount(), 0);
        QVERIFY(stored().isEmpty());
        QVERIFY(m_log.histories.isEmpty());
    }

    void aSecondSendWhileTheAnswerStreamsIsRefused()
    {
        m_script.steps = {u"Part"_s, QString(), u" two"_s};
        auto session = makeSession();
        QVERIFY(session->send(u"first"_s));
        QVERIFY(!session->send(u"second"_s));
        QCOMPARE(m_log.histories.size(), 1);
        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QVERIFY(session->send(u"second"_s));
        QCOMPARE(m_log.histories.size(), 2);
        // The earlier answer goes with the new question.
        QCOMPARE(m_log.histories[1].size(), 3);
        QCOMPARE(m_log.histories[1][1].content, u"Part two"_s);
    }

    void stopKeepsThePartReceivedAndCancelsTheStream()
    {
        m_script.steps = {u"Half an "_s, QString(), u"answer"_s};
        auto session = makeSession();
        QVERIFY(session->send(u"Tell me"_s));
        session->stop();
        QVERIFY(!session->typing());
        QCOMPARE(m_log.destroyed, 1);
        QCOMPARE(m_log.finished, 0);
        QCOMPARE(texts(stored()), (QStringList{u"user:Tell me"_s, u"pet:Half an "_s}));
        emit m_gate.opened(); // nothing is listening any more
        QCoreApplication::processEvents();
        QCOMPARE(texts(session->messages()->messages()), texts(stored()));
    }

    // Stopped before anything arrived: no empty answer is left, and the stream
    // is let go as soon as it hands anything over.
    void stopBeforeTheFirstPieceLeavesNoAnswer()
    {
        m_script.steps = {QString(), u"late"_s, QString(), u"never"_s};
        auto session = makeSession();
        QVERIFY(session->send(u"Tell me"_s));
        session->stop();
        QVERIFY(!session->typing());
        QCOMPARE(texts(stored()), QStringList{u"user:Tell me"_s});
        QCOMPARE(texts(session->messages()->messages()), texts(stored()));
        emit m_gate.opened();
        QTRY_COMPARE(m_log.destroyed, 1);
        QCOMPARE(m_log.finished, 0);
        QCOMPARE(texts(stored()), QStringList{u"user:Tell me"_s});
        // A new question starts afresh.
        m_script.steps = {u"Yes"_s};
        QVERIFY(session->send(u"Again"_s));
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(stored()), (QStringList{u"user:Tell me"_s, u"user:Again"_s, u"pet:Yes"_s}));
    }

    // Clearing mid-answer stops the exchange: nothing of it comes back later.
    void clearingMidAnswerLeavesNothing()
    {
        m_script.steps = {u"Still "_s, QString(), u"talking"_s};
        auto session = makeSession();
        QVERIFY(session->send(u"Question"_s));
        QSignalSpy typing(session.get(), &ChatSession::typingChanged);
        session->clearHistory();
        QVERIFY(!session->typing());
        QCOMPARE(typing.size(), 1);
        QCOMPARE(m_log.destroyed, 1);
        emit m_gate.opened();
        QCoreApplication::processEvents();
        QCOMPARE(session->messages()->rowCount(), 0);
        QVERIFY(stored().isEmpty());
    }

    // A proposed reminder is kept on its answer's row, in the store too, and
    // goes back to the model only as the answer's text: an answer that is only
    // a proposal is kept (a card, not a blank bubble to remove) and sent as nothing.
    void aProposalIsKeptWithItsAnswerAndNeverSentBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentNext");
        QTest::newRow("with text") << QStringList{u"On it!"_s, QString(), proposalMark + stretch}
                                   << u"On it!"_s
                                   << QStringList{u"user:Remind me"_s, u"assistant:On it!"_s,
                                                  u"user:Thanks"_s};
        QTest::newRow("alone") << QStringList{QString(), proposalMark + stretch} << QString()
                               << QStringList{u"user:Remind me"_s, u"user:Thanks"_s};
        QTest::newRow("only the first of two")
            << QStringList{QString(), proposalMark + stretch, proposalMark + u"{}"_s} << QString()
            << QStringList{u"user:Remind me"_s, u"user:Thanks"_s};
    }
    void aProposalIsKeptWithItsAnswerAndNeverSentBack()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(QStringList, sentNext);
        m_script.steps = steps;
        auto session = makeDecidingSession();
        QVERIFY(session->send(u"Remind me"_s));
        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QVERIFY(!session->thinking());
        const ChatMessage answer = stored().value(1);
        QCOMPARE(answer.text, text);
        QCOMPARE(answer.proposal, stretch);
        QCOMPARE(answer.proposalState, QString());
        QCOMPARE(session->messages()->messages(), stored());
        QCOMPARE(proposalStatus(*session, 1), u"ready"_s);
        QCOMPARE(session->messages()->data(session->messages()->index(1), ChatMessageModel::ProposalTextRole),
                 u"Stretch — today 14:20, once"_s);

        m_script.steps = {u"You're welcome"_s};
        QVERIFY(session->send(u"Thanks"_s));
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(m_log.histories.last()), sentNext);
    }

    // Add stores exactly the proposed reminder, once, and the pet says so; what
    // cannot be added (a passed time, unreadable arguments, a refusing store)
    // stores nothing and leaves the card undecided.
    void addingAProposal_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("status"); // the card's, after the click
        QTest::newRow("ready") << stretch << false << u"added"_s;
        QTest::newRow("its time has passed")
            << uR"({"title":"Stretch","when":"2026-12-18T14:00","repeat":"once"})"_s << false << u"past"_s;
        QTest::newRow("unreadable") << uR"({"title":"Stretch","when":"soon"})"_s << false << u"unreadable"_s;
        QTest::newRow("the store refuses") << stretch << true << u"ready"_s;
    }
    void addingAProposal()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, storeFails);
        QFETCH(QString, status);
        const QString answerId = storeProposal(arguments);
        m_reminders.fails = storeFails;
        auto session = makeDecidingSession();
        QSignalSpy errors(session.get(), &ChatSession::errorOccurred);
        const bool added = status == u"added"_s;

        QCOMPARE(session->addProposal(answerId), added);
        QCOMPARE(proposalStatus(*session, 1), status);
        QCOMPARE(errors.size(), storeFails ? 1 : 0);
        QCOMPARE(m_reminders.saved.size(), added ? 1 : 0);
        QCOMPARE(stored().value(1).proposalState, added ? u"added"_s : QString());
        const QStringList shown{u"user:Remind me"_s, u"pet:On it!"_s};
        QCOMPARE(texts(stored()), added ? shown + QStringList{stretchAdded} : shown);
        QCOMPARE(session->messages()->messages(), stored());
        if (!added)
            return;
        QCOMPARE(m_reminders.saved.first(), ReminderProposal::read(stretch, fixedNow));
        // Decided: a second click adds nothing.
        QVERIFY(!session->addProposal(answerId));
        QCOMPARE(m_reminders.saved.size(), 1);
    }

    // Saved through the dialog, perhaps changed, or dismissed: the decision is
    // stored, and the card shows it after a restart.
    void decisionsOnAProposalAreKept_data()
    {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("saved from the dialog, changed")
            << u"saved"_s << u"added"_s
            << QStringList{u"pawlet:*wags tail* Added: Long stretch, tomorrow 9:30."_s};
        QTest::newRow("dismissed") << u"dismissed"_s << u"dismissed"_s << QStringList{};
    }
    void decisionsOnAProposalAreKept()
    {
        QFETCH(QString, decision);
        QFETCH(QString, state);
        QFETCH(QStringList, notes);
        const QString answerId = storeProposal(stretch);
        auto session = makeDecidingSession();
        if (decision == u"saved"_s)
            session->proposalSaved(answerId, u"Long stretch"_s,
                                   QDateTime(QDate(2026, 12, 19), QTime(9, 30)).toUTC());
        else
            session->dismissProposal(answerId);
        QCOMPARE(texts(stored()), QStringList({u"user:Remind me"_s, u"pet:On it!"_s}) + notes);
        QVERIFY(!session->addProposal(answerId));
        QVERIFY(m_reminders.saved.isEmpty());

        ChatSession reopened({});
        reopened.load();
        QCOMPARE(reopened.messages()->messages(), session->messages()->messages());
        QCOMPARE(proposalStatus(reopened, 1), state);
    }

    // Added while its answer still streams: the rest of the answer does not turn
    // the card back, on screen or in the store.
    void aProposalAddedMidAnswerStaysAdded()
    {
        m_script.steps = {proposalMark + stretch, QString(), u"Anything else?"_s};
        auto session = makeDecidingSession();
        QVERIFY(session->send(u"Remind me"_s));
        const QString answerId = session->messages()->messages().value(1).id;
        QVERIFY(session->addProposal(answerId));
        emit m_gate.opened();
        QTRY_VERIFY(!session->typing());
        QCOMPARE(proposalStatus(*session, 1), u"added"_s);
        QCOMPARE(stored().value(1).text, u"Anything else?"_s);
        QCOMPARE(stored().value(1).proposalState, u"added"_s);
        QCOMPARE(texts(stored()).last(), stretchAdded);
        QCOMPARE(m_reminders.saved.size(), 1);
    }

    void aFailureBeforeTheAnswerIsToldAsTheAnswer()
    {
        m_script.failure = u"Pawlet could not read the system keyring"_s;
        auto session = makeSession();
        QVERIFY(session->send(u"Hi"_s));
        QTRY_VERIFY(!session->typing());
        QCOMPARE(texts(stored()),
                 (QStringList{u"user:Hi"_s, u"pet:[ERROR] Pawlet could not read the system keyring"_s}));
        QVERIFY(
            session->messages()->data(session->messages()->index(1), ChatMessageModel::ErrorRole).toBool());
    }

    void anImageAloneIsSentWithItsText()
    {
        auto session = makeSession();
        QVERIFY(session->send(QString(), u"/tmp/capture_1.png"_s));
        QTRY_VERIFY(!session->typing());
        const ChatMessage question = stored().value(0);
        QCOMPARE(question.text, ChatSession::imageOnlyText());
        QCOMPARE(question.attachedImagePath, u"/tmp/capture_1.png"_s);
        // The file does not exist: the bubble shows its text only.
        QCOMPARE(
            session->messages()->data(session->messages()->index(0), ChatMessageModel::ImageRole).toUrl(),
            QUrl());
    }
};

QTEST_GUILESS_MAIN(TestChatSession)
#include "tst_chat_session.moc"
