#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

struct PetConfig;

// The settings page's quiet-hours rows: the switch and the from–to range. Each
// change is stored at once; the reminder worker reads the stored hours at every
// check.
class QuietHoursSectionState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(int fromHour READ fromHour NOTIFY changed)
    Q_PROPERTY(int fromMinute READ fromMinute NOTIFY changed)
    Q_PROPERTY(int toHour READ toHour NOTIFY changed)
    Q_PROPERTY(int toMinute READ toMinute NOTIFY changed)
    // "22:00", "7:00": as the reminders pages write a time of day.
    Q_PROPERTY(QString fromText READ fromText NOTIFY changed)
    Q_PROPERTY(QString toText READ toText NOTIFY changed)
    // From and to are the same time: there are no quiet hours.
    Q_PROPERTY(bool rangeEmpty READ rangeEmpty NOTIFY changed)
public:
    explicit QuietHoursSectionState(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    int fromHour() const { return m_from / 60; }
    int fromMinute() const { return m_from % 60; }
    int toHour() const { return m_to / 60; }
    int toMinute() const { return m_to % 60; }
    QString fromText() const;
    QString toText() const;
    bool rangeEmpty() const { return m_from == m_to; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void setEnabled(bool enabled);
    // An hour or minute outside the day is refused, and nothing changes.
    Q_INVOKABLE void setFrom(int hour, int minute);
    Q_INVOKABLE void setTo(int hour, int minute);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void changed();
    void errorOccurred(const QString &message);

private:
    // Stores the configuration as `change` leaves it; a failure shows the stored values again.
    void store(const std::function<void(PetConfig &)> &change);
    void show(const PetConfig &config);

    bool m_enabled = false;
    int m_from = 0;
    int m_to = 0;
};
