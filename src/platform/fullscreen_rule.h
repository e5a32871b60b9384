#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <optional>

// Whether the active window is a full-screen one over the pet: a film, a game
// or a presentation on the pet's screen, where the pet should not be seen. All
// geometry in the window system's own pixels (device pixels).
namespace FullScreenRule {

struct Window
{
    // The window system's id (an X11 window).
    quintptr id = 0;
    QRect geometry;
    // The window asked for, and the window manager gave it, the full-screen state.
    bool fullScreenState = false;
};

struct Scene
{
    QList<QRect> screens;
    QPoint petCentre;
    // The pet's own window; 0 when it has none yet.
    quintptr petWindow = 0;
    // None when no window is active (no window manager, or nothing has the focus).
    std::optional<Window> active;
};

// The screen the pet is on: the one holding its centre, else the nearest (the
// centre may sit in a gap between screens of different sizes). None without screens.
std::optional<QRect> petScreen(const QList<QRect> &screens, QPoint petCentre);

bool fullScreenOverPet(const Scene &scene);

} // namespace FullScreenRule
