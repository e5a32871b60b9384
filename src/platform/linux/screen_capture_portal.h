#pragma once

#include "screen_capture.h"

#include <QObject>
#include <QVariantMap>

// Wayland keeps other programs' pixels from a client: an X11 grab there comes
// back black. The desktop portal takes the picture instead, with its own
// dialog for choosing a region.
class PortalScreenCapture : public ScreenCapture
{
public:
    QCoro::Task<Shot> capture(Mode mode, QScreen *screen) override;
};

// One portal request: its Response signal, or the portal leaving the bus
// before it answered.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void respond(uint response, const QVariantMap &results) { emit answered(response, results); }

signals:
    void answered(uint response, const QVariantMap &results);
};
