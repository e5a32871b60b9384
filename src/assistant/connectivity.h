#pragma once

#include <QNetworkInformation>
#include <QObject>

// Whether the machine has a network connection, from the desktop's own service
// (NetworkManager, else GLib's network monitor). Without either, or before the
// first report, the chat counts as online: a wrong "offline" would lock the user
// out, while a wrong "online" only costs a failed request with its own message.
class Connectivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
public:
    explicit Connectivity(QObject *parent = nullptr);

    bool online() const { return m_online; }

    // The rule: only a report of no connection at all is offline.
    static bool isOnline(QNetworkInformation::Reachability reachability);

signals:
    void onlineChanged(bool online);

private:
    void update(QNetworkInformation::Reachability reachability);

    bool m_online = true;
};
