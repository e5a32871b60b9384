#pragma once

#include "avatar_choice.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The side of the pet window for a stored size; a missing (NaN) or absurd value
// falls back to 150 rather than leave an invisible or screen-filling window.
int petWindowSide(double storedSize);

// The pet window's logic: which avatar to show, kept current with the stored
// configuration, and the size to return to after the chat or the menu.
class PetWindowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The custom image to show, or empty for the default pet.
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY avatarChanged)
    // Whether the avatar bobs, shakes, pulses and breathes: a custom picture does;
    // the default pet shows its moods in its own drawing and never moves off centre.
    Q_PROPERTY(bool moving READ moving NOTIFY avatarChanged)
public:
    explicit PetWindowState(QObject *parent = nullptr);

    QUrl imageSource() const;
    bool moving() const { return m_choice.kind == AvatarChoice::Kind::Image; }

    // Reads the configuration and takes its avatar.
    void loadConfig();
    // The image turned out to be undecodable: the default pet takes its place.
    Q_INVOKABLE void imageFailed();
    // The pet window's side as stored now, for shrinking back after a flow.
    Q_INVOKABLE int configuredSize() const;

signals:
    void avatarChanged();

private:
    void setChoice(const AvatarChoice &choice);

    AvatarChoice m_choice;
};
