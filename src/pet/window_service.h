#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The program's one window: its shape, place, visibility and moves. Pages ask it
// to resize or to start a drag; it stores the place where the user leaves the pet.
class WindowService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool closePrevented READ closePrevented WRITE setClosePrevented NOTIFY closePreventedChanged)
public:
    // The application owns the one QML drives (AppOwned).
    // No default constructor: Qt 6.4 would make QML a singleton of its own with
    // it instead of asking create() for the application's.
    explicit WindowService(QObject *parent);
    static WindowService *create(QQmlEngine *, QJSEngine *);

    void attach(QQuickWindow *window);
    QQuickWindow *window() const { return m_window; }

    // The first shape: `size` square once onboarded, else 600 × 500 centred.
    void applyStartOptions(bool onboardingCompleted, double size);
    // Moves the window to `position` (kept fully on a screen), shows and focuses it.
    void showAt(std::optional<QPoint> position);

    // A flow (chat, menu) needs a larger window: it grows from the pet's corner
    // but is moved, when it would not fit there, fully onto the pet's screen as
    // close to the pet as it fits. `endFlow` gives the pet back its own square
    // at its own place.
    Q_INVOKABLE void growForFlow(int width, int height);
    Q_INVOKABLE void endFlow(int side);
    // The window becomes a `side` square around its present centre (the first
    // run's introduction gave way to the pet). Not a user's move: the stored
    // place stays as it is.
    Q_INVOKABLE void shrinkAroundCentre(int side);
    // Shows a hidden or minimised window and gives it the focus.
    void showAndFocus();
    Q_INVOKABLE void hide();
    // While a full-screen window is in front, the pet steps aside: its window
    // hides, and comes back at its place, without taking the focus, once that
    // window is gone. The user's own show or hide in between has the last word.
    void setSteppedAside(bool aside);

    // A drag of the pet: the window manager's move where it has one, else ours.
    // Returns false when the caller must feed pointer moves to continueManualDrag.
    Q_INVOKABLE bool startDrag();
    Q_INVOKABLE void continueManualDrag();
    Q_INVOKABLE void endManualDrag();

    // Clicks outside this part of the window (in window coordinates) pass through
    // to the window below; an empty rectangle takes the whole window again.
    Q_INVOKABLE void setClickableArea(const QRect &area);

    bool closePrevented() const { return m_closePrevented; }
    void setClosePrevented(bool prevented);

signals:
    void closePreventedChanged();
    // The window went back to the pet's own square: the pages it held have closed.
    void pagesClosed();

private:
    void onMoved();
    void storePosition();
    // Stores a place still waiting for the window to come to rest.
    void storePendingPosition();
    void moveProgrammatically(const QPoint &position);

    QPointer<QQuickWindow> m_window;
    QTimer m_restTimer;
    bool m_userMoving = false;
    bool m_closePrevented = false;
    bool m_steppedAside = false;
    QPoint m_dragCursorStart;
    QPoint m_dragWindowStart;
    bool m_manualDrag = false;
    // Where the pet stood when the current flow began.
    std::optional<QPoint> m_flowHome;
};
