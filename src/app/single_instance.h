#pragma once

#include <QCoroTask>
#include <QLocalServer>
#include <QObject>
#include <chrono>

// One Pawlet per set of data: a second start would fire every reminder twice and
// fight over the hotkey. The first instance listens on a local socket named after
// its database, in a folder only this user can enter; a later start asks it to
// show the pet and then ends, and `pawlet --quit` asks it to end.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);

    // Where the instance for `key` (the database's path) listens: a socket in
    // this user's runtime folder.
    static QString serverName(const QString &key);
    QString fullServerName() const { return m_server.fullServerName(); }

    // True when another instance answered and was asked to show itself.
    bool askRunningInstanceToShow();

    enum class QuitAnswer
    {
        Ended,
        NotRunning,
        StillRunning
    };
    // Asks the running instance to end and waits, at most `timeout`, until it
    // has stopped its work and is ending (its end closes the connection).
    QCoro::Task<QuitAnswer> askRunningInstanceToQuit(std::chrono::milliseconds timeout);
    // Becomes the instance others find. False when the name is taken; with
    // `replaceStale` a leftover socket of a crashed instance is removed first
    // (only after asking on it went unanswered).
    bool listen(bool replaceStale);

signals:
    void showRequested();
    // The asking side stays connected until this instance ends.
    void quitRequested();

private:
    QString m_name;
    QLocalServer m_server;
};
