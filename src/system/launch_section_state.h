#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The settings page's launch-at-startup switch.
class LaunchSectionState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool launchOnStartup READ launchOnStartup NOTIFY launchOnStartupChanged)
public:
    explicit LaunchSectionState(QObject *parent = nullptr);

    bool launchOnStartup() const { return m_launchOnStartup; }

    // Reads the stored flag once; a failing read leaves the switch off.
    Q_INVOKABLE void load();
    // Shows the new value at once, stores it and adds or removes the entry. A
    // flag that cannot be stored goes back and is reported; an entry that cannot
    // be written is reported, and the next start tries again.
    Q_INVOKABLE void setLaunchOnStartup(bool enabled);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void launchOnStartupChanged();
    void errorOccurred(const QString &message);

private:
    void show(bool enabled);

    bool m_launchOnStartup = false;
};
