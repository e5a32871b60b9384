#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// A menu shown in the program's own window leaves as a menu does: while
// `active`, the window holds the pointer and the keyboard, so a press anywhere
// else on the desktop reaches it (and Esc does, whichever window had the
// focus), and `dismissed` says the user went elsewhere. Where the desktop
// refuses grabs (Wayland), the window losing the focus says the same.
class MenuGrab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit MenuGrab(QObject *parent = nullptr);
    ~MenuGrab() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void windowChanged();
    void activeChanged();
    // A press outside the window, or the focus gone to another window.
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void release();
    void onWindowActiveChanged();

    QPointer<QQuickWindow> m_window;
    bool m_active = false;
    bool m_grabbing = false;
    // The window had the focus since the menu opened: losing it now is the user's doing.
    bool m_hadFocus = false;
};
