#include "connectivity.h"

#include "assistant_log.h"

namespace {

// The process's one network information backend, loaded on first use.
QNetworkInformation *loadBackend()
{
    if (QNetworkInformation::instance())
        return QNetworkInformation::instance();
    const QStringList available = QNetworkInformation::availableBackends();
    for (const QString &name : {QStringLiteral("networkmanager"), QStringLiteral("glib")}) {
        if (available.contains(name) && QNetworkInformation::loadBackendByName(name)) {
            PAWLET_LOG(lcAssistant) << QStringLiteral("Connectivity from the %1 backend").arg(name);
            return QNetworkInformation::instance();
        }
    }
    PAWLET_LOG(lcAssistant) << QStringLiteral("No connectivity service; the chat counts as online");
    return nullptr;
}

} // namespace

Connectivity::Connectivity(QObject *parent) : QObject(parent)
{
    if (QNetworkInformation *info = loadBackend()) {
        update(info->reachability());
        connect(info, &QNetworkInformation::reachabilityChanged, this, &Connectivity::update);
    }
}

bool Connectivity::isOnline(QNetworkInformation::Reachability reachability)
{
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

void Connectivity::update(QNetworkInformation::Reachability reachability)
{
    const bool online = isOnline(reachability);
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged(online);
}
