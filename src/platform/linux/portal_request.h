#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>

// One call to the desktop portal (org.freedesktop.portal.Desktop) that answers
// later through a Request object's Response signal, as most portal methods do.
namespace PortalRequest {

struct Answer
{
    // 0 accepted, 1 cancelled by the user, 2 (or anything else) failed; also
    // 2 when the portal refused the call, left the bus or never answered.
    uint response = 2;
    QVariantMap results;
    QString error; // why, when the call itself failed
};

constexpr uint accepted = 0;
constexpr uint cancelled = 1;

// Calls `method` of `interface` with `arguments` followed by `options` (a
// fresh handle_token added), and completes with the Response.
QCoro::Task<Answer> call(QString interface, QString method, QVariantList arguments, QVariantMap options,
                         std::chrono::milliseconds timeout);

} // namespace PortalRequest

// Receives one Response; the portal leaving the bus answers too.
class PortalResponse : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void respond(uint response, const QVariantMap &results) { emit answered(response, results); }

signals:
    void answered(uint response, const QVariantMap &results);
};
