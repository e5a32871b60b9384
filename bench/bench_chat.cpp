// The chat page under load, drawn for real (offscreen, software renderer) from
// the program's own QML: how much a streamed piece costs with a short and a long
// history, how a long Markdown answer streams, and how fast a 10,000-message
// history opens. Each case runs in a child process of its own so the chat
// session and the QML engine start fresh.
#include "app_owned.h"
#include "bench_timer.h"
#include "chat_message.h"
#include "chat_session.h"
#include "sqlite_database.h"
#include "storage.h"
#include "theme_provider.h"

#include <QCoroAsyncGenerator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <coroutine>

// Registers the statically linked QML modules, so ChatPage.qml's Pawlet imports resolve.
Q_IMPORT_QML_PLUGIN(Pawlet_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pawlet_AssistantPlugin)

namespace {

// Each answer's number of pieces; it also turns the total streaming time into a per-piece figure
// and sets how the Markdown text is split.
constexpr int pieceCount = 120;

// Resumes at the event loop's next turn, as a network read would.
struct NextTurn
{
    // await_ready always returns false, so the coroutine suspends; a zero-delay single shot
    // resumes it from the event loop, which leaves layout and painting a turn between pieces.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h)
    {
        QTimer::singleShot(0, [h] { h.resume(); });
    }
    void await_resume() noexcept {}
};

// Takes the list by value, so the generator keeps its pieces after the caller's list is gone.
QCoro::AsyncGenerator<AnswerPiece> paced(QStringList pieces)
{
    for (QString piece : pieces) {
        co_await NextTurn();
        co_yield AnswerPiece(piece);
    }
}

// Writes `count` rows inside one db().write call: even i from "user", odd from "pet", one second
// apart starting a day back.
void fillHistory(const QString &path, int count)
{
    Storage store(path);
    store.db().write([&] {
        const QDateTime start = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < count; ++i) {
            ChatMessage m;
            m.id = QString::number(i);
            m.sender = i % 2 ? QStringLiteral("pet") : QStringLiteral("user");
            m.text = i % 2 ? QStringLiteral("An answer with **some** Markdown, number %1.").arg(i)
                           : QStringLiteral("Question %1?").arg(i);
            m.timestamp = start.addSecs(i);
            SqliteStatement insert(store.db(), "INSERT INTO chatMessages (id, sender, text, timestamp) "
                                               "VALUES (:id, :sender, :text, :timestamp)");
            insert.bind(":id", m.id)
                .bind(":sender", m.sender)
                .bind(":text", m.text)
                .bind(":timestamp", m.timestamp);
            insert.run();
        }
    });
}

// "word0 " through "word119 ", pieceCount short pieces.
QStringList plainPieces()
{
    QStringList pieces;
    for (int i = 0; i < pieceCount; ++i)
        pieces << QStringLiteral("word%1 ").arg(i);
    return pieces;
}

// About 20,000 characters of headings, lists, code and paragraphs, cut evenly.
QStringList markdownPieces()
{
    QString text;
    // Adds whole sections until the text reaches 20,000 characters; truncate then cuts the last
    // section part-way.
    for (int section = 0; text.size() < 20'000; ++section) {
        text += QStringLiteral("## Section %1\n\nSome *emphasis* and a [link](https://example.org/%1).\n\n")
                    .arg(section);
        text += QStringLiteral("- first point\n- second point with `code`\n\n");
        text += QStringLiteral("```cpp\nint value%1 = compute(%1);\n```\n\n").arg(section);
    }
    text.truncate(20'000);
    QStringList pieces;
    // step = 20000 / 120 = 166, so pieces 0 to 118 hold 166 characters each (19,754) and the last
    // takes the remaining 246.
    const qsizetype step = text.size() / pieceCount;
    for (int i = 0; i < pieceCount; ++i)
        pieces << text.mid(i * step, i == pieceCount - 1 ? -1 : step);
    return pieces;
}

// One case: prints "open_ms piece_us max_frame_ms" on standard output.
int runCase(int history, bool markdown)
{
    // The temporary directory outlives the whole case, so the database file stays in place while
    // the page reads it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pawlet.db"));
    fillHistory(path, history);
    Storage::initAt(path);

    // The page's singletons, held as the application holds its own.
    const QStringList pieces = markdown ? markdownPieces() : plainPieces();
    // The factory ignores the history and the prompt and always streams the same pieces, so no
    // network is involved.
    ChatSession session([pieces](QList<AiHistoryEntry>, QString) { return paced(pieces); });
    session.setOnline(true);
    ThemeProvider theme(nullptr);
    const AppOwned<ChatSession>::Hold sessionHeld(session);
    const AppOwned<ThemeProvider>::Hold themeHeld(theme);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(420, 600);
    QElapsedTimer clock;
    QList<qint64> frames;
    // Records each swap's time since the clock started: the first gives the opening time, and the
    // gaps between later swaps give the longest frame.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { frames << clock.nsecsElapsed(); });

    // Started before setSource, so the opening time includes loading the QML and the history.
    clock.start();
    view.setSource(QUrl(QStringLiteral("qrc:/Pawlet/Assistant/ChatPage.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "bench_chat: the chat page did not load\n");
        return 1;
    }
    view.show();
    // WaitForMoreEvents blocks until an event arrives, so these waits do not spin.
    while (frames.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double openMs = double(frames.first()) / 1e6;

    // Cleared so the longest-frame figure covers only streaming, not opening.
    frames.clear();
    bool done = false;
    QObject::connect(&session, &ChatSession::answerFinished, &view, [&] { done = true; });
    const qint64 before = clock.nsecsElapsed();
    session.send(QStringLiteral("Tell me a long story"));
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Whole answer time divided by 120, so each piece's event-loop turn is included.
    const double pieceUs = double(clock.nsecsElapsed() - before) / 1e3 / pieceCount;
    qint64 longestFrame = 0;
    // Starts at 1 because a gap needs two swaps; with fewer than two frames the result stays 0.
    for (qsizetype i = 1; i < frames.size(); ++i)
        longestFrame = std::max(longestFrame, frames[i] - frames[i - 1]);
    std::printf("%.3f %.3f %.3f\n", openMs, pieceUs, double(longestFrame) / 1e6);
    return 0;
}

// Runs this program with "--case <history> <plain|markdown>" and reads its three space-separated
// figures; a nonzero exit or any other count prints the child's stderr and returns an empty list.
QList<double> childCase(const QString &self, int history, bool markdown)
{
    QProcess child;
    child.start(self, {QStringLiteral("--case"), QString::number(history),
                       markdown ? QStringLiteral("markdown") : QStringLiteral("plain")});
    child.waitForFinished(-1);
    QList<double> values;
    for (const QString &v : QString::fromUtf8(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        values << v.toDouble();
    if (child.exitCode() != 0 || values.size() != 3) {
        std::fprintf(stderr, "bench_chat: case %d failed: %s\n", history,
                     child.readAllStandardError().constData());
        return {};
    }
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication reads them; the children inherit them with the rest of the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // The chat's log of its own start would mix with the figures.
    qputenv("QT_LOGGING_RULES", "pawlet.*.debug=false");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode: runs the one case and exits with its status.
    if (args.size() == 4 && args[1] == QLatin1String("--case"))
        return runCase(args[2].toInt(), args[3] == QLatin1String("markdown"));

    const QString self = app.applicationFilePath();
    const QList<double> small = childCase(self, 10, false);
    const QList<double> large = childCase(self, 10'000, false);
    const QList<double> markdown = childCase(self, 10, true);
    if (small.isEmpty() || large.isEmpty() || markdown.isEmpty())
        return 1;
    report("chat_piece_10_messages", small[1], "us");
    report("chat_piece_10000_messages", large[1], "us");
    report("chat_piece_ratio_10000_to_10", large[1] / small[1], "x");
    // Per-piece microseconds × 120 / 1000 gives the whole Markdown answer in milliseconds.
    report("chat_markdown_20k_120_pieces_total", markdown[1] * pieceCount / 1000.0, "ms");
    report("chat_markdown_20k_longest_frame", markdown[2], "ms");
    report("chat_open_10_messages_first_frame", small[0], "ms");
    report("chat_open_10000_messages_first_frame", large[0], "ms");
    return 0;
}
