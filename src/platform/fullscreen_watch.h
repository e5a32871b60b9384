#pragma once

#include "fullscreen_rule.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QScreen;
class QWindow;

// Whether the active window is full screen on the screen where the pet is (a
// film, a game, a presentation), followed as the window system tells of it.
// Which way serves depends on the session, so `create()` chooses at run time:
// the window manager's EWMH properties under X11; elsewhere a stand-in that
// says it cannot tell and is never full screen.
//
// This class knows the pet's window and the screens; a way reports the
// active window, and FullScreenRule decides.
class FullScreenWatch : public QObject
{
    Q_OBJECT
public:
    // The best way for the running session.
    static std::unique_ptr<FullScreenWatch> create();

    ~FullScreenWatch() override;

    // The pet's window: the watched screen is the one holding its centre, and it
    // never counts as the full-screen window. Without one, the primary screen.
    void setPetWindow(QWindow *window);
    bool fullScreen() const { return m_fullScreen; }

    bool supported() const { return m_supported; }
    // Which way serves, or why none does, in words for the debug log.
    QString detail() const { return m_detail; }

signals:
    void fullScreenChanged(bool fullScreen);

protected:
    FullScreenWatch(bool supported, QString detail);

    // The active window as the window system reports it; none when none is.
    void setActiveWindow(std::optional<FullScreenRule::Window> window);

private:
    void followScreen(QScreen *screen);
    void update();
    FullScreenRule::Scene scene() const;

    bool m_supported;
    QString m_detail;
    QPointer<QWindow> m_pet;
    std::optional<FullScreenRule::Window> m_active;
    bool m_fullScreen = false;
};
