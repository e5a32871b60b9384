#include "capture_flow.h"

#include "app_owned.h"
#include "assistant_log.h"
#include "capture_file.h"
#include "chat_session.h"
#include "screen_capture.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QQuickWindow>

namespace {

// The dialog closes and the banner appears in the next frame; a window that
// draws nothing (hidden, minimised) is not waited for longer than this.
constexpr auto frameWait = std::chrono::milliseconds(500);

// The picture shows Pawlet as the user sees it, without the dialog they just
// answered: wait until the window has drawn itself without it.
QCoro::Task<> untilDrawn(QPointer<QWindow> window)
{
    auto *quick = qobject_cast<QQuickWindow *>(window.data());
    if (!quick || !quick->isExposed())
        co_return;
    quick->update();
    co_await qCoro(quick, &QQuickWindow::frameSwapped, frameWait);
}

} // namespace

CaptureFlow::CaptureFlow(QObject *parent) : QObject(parent) {}

CaptureFlow::~CaptureFlow() = default;

void CaptureFlow::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    emit windowChanged();
}

ChatSession &CaptureFlow::session() const
{
    return m_session ? *m_session : AppOwned<ChatSession>::get();
}

void CaptureFlow::request(Kind kind)
{
    m_askedKind = kind;
    m_asking = true;
    emit askingChanged();
}

void CaptureFlow::answer(bool allowed)
{
    if (!m_asking)
        return;
    m_asking = false;
    emit askingChanged();
    if (allowed)
        run(m_askedKind);
}

QCoro::Task<> CaptureFlow::run(Kind kind)
{
    // The page (and this flow with it) may close while the user selects a
    // region: everything the run needs afterwards is held here.
    QPointer<CaptureFlow> self(this);
    QPointer<ChatSession> chat(&session());
    if (!m_service)
        m_service = ScreenCapture::create();
    const std::shared_ptr<ScreenCapture> service = m_service;

    chat->setCapturing(true);
    co_await untilDrawn(m_window);
    QScreen *screen = self && self->m_window ? self->m_window->screen() : nullptr;
    const auto mode = kind == Region ? ScreenCapture::Mode::Region : ScreenCapture::Mode::WholeScreen;
    const ScreenCapture::Shot shot = co_await service->capture(mode, screen);

    CaptureFile::Written written;
    // A closed page keeps nothing: no file is written for a screenshot no one will send.
    if (self && shot.outcome == ScreenCapture::Shot::Outcome::Taken)
        written = CaptureFile::writePng(shot.image, QDir::tempPath(), QDateTime::currentMSecsSinceEpoch());

    if (chat)
        chat->setCapturing(false);
    if (!self)
        co_return;
    switch (shot.outcome) {
    case ScreenCapture::Shot::Outcome::Abandoned:
        PAWLET_LOG(lcAssistant) << "Screen capture abandoned";
        break;
    case ScreenCapture::Shot::Outcome::Failed:
        PAWLET_WARN(lcAssistant) << "Screen capture failed:" << shot.error;
        emit failed();
        break;
    case ScreenCapture::Shot::Outcome::Taken:
        if (written.path.isEmpty()) {
            PAWLET_WARN(lcAssistant) << "Screen capture failed:" << written.error;
            emit failed();
        } else {
            PAWLET_LOG(lcAssistant) << "Screen captured to" << written.path;
            emit captured(written.path);
        }
        break;
    }
    emit finished();
}
