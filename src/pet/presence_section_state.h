#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>

struct PetConfig;

// The settings page's rows for naps and for full-screen windows. Each change is
// stored at once; the pet follows the stored settings.
class PresenceSectionState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool napWhenAway READ napWhenAway NOTIFY changed)
    Q_PROPERTY(int napMinutes READ napMinutes NOTIFY changed)
    Q_PROPERTY(bool hideDuringFullScreen READ hideDuringFullScreen NOTIFY changed)
    Q_PROPERTY(int shortestNap READ shortestNap CONSTANT)
    Q_PROPERTY(int longestNap READ longestNap CONSTANT)
    // Whether this desktop tells Pawlet when the user is away, and about full-screen windows.
    Q_PROPERTY(bool napsAvailable READ napsAvailable NOTIFY availabilityChanged)
    Q_PROPERTY(bool fullScreenAvailable READ fullScreenAvailable NOTIFY availabilityChanged)
public:
    explicit PresenceSectionState(QObject *parent = nullptr);

    bool napWhenAway() const { return m_napWhenAway; }
    int napMinutes() const { return m_napMinutes; }
    bool hideDuringFullScreen() const { return m_hideDuringFullScreen; }
    static int shortestNap();
    static int longestNap();
    bool napsAvailable() const;
    bool fullScreenAvailable() const;

    Q_INVOKABLE void load();
    Q_INVOKABLE void setNapWhenAway(bool enabled);
    // Kept within shortestNap … longestNap.
    Q_INVOKABLE void setNapMinutes(int minutes);
    Q_INVOKABLE void setHideDuringFullScreen(bool enabled);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void changed();
    void availabilityChanged();
    void errorOccurred(const QString &message);

private:
    // Stores the configuration as `change` leaves it; a failure shows the stored values again.
    void store(const std::function<void(PetConfig &)> &change);
    void show(const PetConfig &config);

    bool m_napWhenAway = true;
    int m_napMinutes = 5;
    bool m_hideDuringFullScreen = true;
};
