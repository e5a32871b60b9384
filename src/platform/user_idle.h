#pragma once

#include "away_rule.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

// Whether the user is at the desktop: away once no key, button, pointer or
// touch has been used anywhere on the desktop for a threshold, back at the
// first input after. Which way serves depends on the session, so `create()`
// chooses at run time: the X server's own count under X11, GNOME's or KDE's
// idle service on a Wayland desktop, GetLastInputInfo on Windows, else a
// stand-in that says why it cannot.
//
// This class keeps the timing (AwayRule); each way only reads the idle time
// and, where the desktop offers it, tells of the first input as it happens.
class UserIdle : public QObject
{
    Q_OBJECT
public:
    enum class Support
    {
        Supported,
        // An X11 display without the MIT-SCREEN-SAVER extension, which counts the idle time.
        NoX11Extension,
        // A Wayland desktop with neither GNOME's idle monitor nor a working
        // org.freedesktop.ScreenSaver (Plasma refuses its idle time on Wayland).
        NoWaylandIdleMonitor,
        // Anything else: no display, or a platform without an idle count.
        UnsupportedSession,
    };
    Q_ENUM(Support)

    // The best way for the running session.
    static std::unique_ptr<UserIdle> create();

    ~UserIdle() override;

    // Starts watching with a positive `threshold`; when started already, applies
    // the new one, the wait starting again from the current idle time (a user
    // away already stays away until back). Does nothing when unsupported.
    void start(std::chrono::milliseconds threshold);
    // Stops watching: no signal follows, and the next start begins afresh.
    void stop();
    bool isAway() const { return m_rule && m_rule->away(); }

    bool supported() const { return m_support == Support::Supported; }
    Support support() const { return m_support; }
    // Which way serves, or why none does, in words for the debug log.
    QString detail() const { return m_detail; }

signals:
    // No input for the threshold; once per absence.
    void away();
    // The first input after `away`.
    void back();
    // The desktop's idle service failed after all (it refused, or left the bus):
    // watching has stopped, and `support()` and `detail()` say why.
    void supportChanged();

protected:
    // `inputEvents`: the way tells of the first input as it happens (watchInput).
    // Either way the idle time is read again every second while the user is
    // away, for returns that send no event.
    UserIdle(Support support, QString detail, bool inputEvents);

    // Asks for the idle time, once; the way answers with idleTimeRead(), now or
    // later, or with failed().
    virtual void readIdleTime() = 0;
    // Starts or stops listening for the first input (ways with input events).
    // Once listening, the way calls inputWatchReady(); then inputSeen() on input.
    virtual void watchInput(bool) {}

    void idleTimeRead(std::chrono::milliseconds idle);
    void inputWatchReady();
    void inputSeen();
    void failed(Support why, QString detail);

private:
    void readSoon(std::chrono::milliseconds delay);
    void readNow();
    void apply(const AwayRule::Step &step);

    Support m_support;
    QString m_detail;
    bool m_inputEvents;
    // Set while started.
    std::optional<AwayRule> m_rule;
    QTimer m_readTimer;
    bool m_reading = false;
    bool m_watchingInput = false;
};
