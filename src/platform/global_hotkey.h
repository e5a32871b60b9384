#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// One system-wide key combination, pressed anywhere on the desktop. Which
// implementation serves depends on the session, so it is chosen at run time:
// an X11 grab under X11, RegisterHotKey on Windows, and a stand-in that reports
// the desktop's refusal where neither exists.
class GlobalHotkey : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Registered,
        // Another program holds the combination.
        Taken,
        // The key or a modifier has no code this system can register.
        UnsupportedKey,
        // This desktop offers no global shortcuts to programs.
        Unavailable,
    };

    struct Result
    {
        Outcome outcome = Outcome::Registered;
        // Why it failed, in words for the debug log; empty when registered.
        QString detail;

        bool ok() const { return outcome == Outcome::Registered; }
    };

    // The best implementation for the running session; says in the log which
    // one serves when the first choice is missing.
    static std::unique_ptr<GlobalHotkey> create();

    // Replaces whatever this service held with `key` (a name of HotkeyKeys) and
    // `modifiers` (modifier names), system-wide. On failure nothing is held.
    virtual QCoro::Task<Result> registerHotkey(QString key, QStringList modifiers) = 0;
    // Releases the combination; a service holding none does nothing.
    virtual QCoro::Task<void> unregisterAll() = 0;

signals:
    // The combination went down; holding it down does not repeat this.
    void pressed();

protected:
    using QObject::QObject;
};
