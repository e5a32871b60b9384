#pragma once

#include "user_idle.h"

class QDBusPendingCall;

// GNOME's compositor keeps the idle time of a Wayland session and offers it on
// the session bus (org.gnome.Mutter.IdleMonitor): GetIdletime is read when the
// threshold could be reached, and while the user is away a user-active watch
// tells of the first input (mutter drops such a watch once it has fired).
class MutterUserIdle : public UserIdle
{
    Q_OBJECT
public:
    MutterUserIdle();
    ~MutterUserIdle() override;

    // Whether GNOME's idle monitor is on the session bus.
    static bool available();

protected:
    void readIdleTime() override;
    void watchInput(bool on) override;

private slots:
    void onWatchFired(uint id);

private:
    void removeWatch(uint id);
    void refused(const QDBusPendingCall &call);

    // The user-active watch mutter gave us, 0 for none.
    uint m_watch = 0;
    // A watch asked for whose id has not come yet.
    bool m_watchWanted = false;
};
