#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ChatSession;
class ScreenCapture;

// A screenshot for the chat, from the user's choice to the file that waits as
// the pending screenshot. Nothing is captured before the user allows it, once;
// while it runs the session's `capturing` flag is up, and it always comes down.
// Belongs to the chat page: when the page is gone, the result is dropped.
class CaptureFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The window the pet is in: its screen is the one captured, and the
    // permission dialog must be gone from it before the picture is taken.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // Set while the permission question waits for an answer.
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)
    Q_PROPERTY(Kind askedKind READ askedKind NOTIFY askingChanged)

public:
    enum Kind
    {
        FullScreen,
        Region
    };
    Q_ENUM(Kind)

    explicit CaptureFlow(QObject *parent = nullptr);
    ~CaptureFlow() override;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    bool asking() const { return m_asking; }
    Kind askedKind() const { return m_askedKind; }

    // Tests put their own service and session in place of the system's.
    void setService(std::shared_ptr<ScreenCapture> service) { m_service = std::move(service); }
    void setSession(ChatSession *session) { m_session = session; }

    // Puts the permission question for `kind`.
    Q_INVOKABLE void request(Kind kind);
    // The question's answer. Every way the dialog closes answers; only the
    // first answer counts, and only "Allow Once" is a yes.
    Q_INVOKABLE void answer(bool allowed);

signals:
    void windowChanged();
    void askingChanged();
    // The screenshot is written at `path`: it is the pending one now.
    void captured(const QString &path);
    // Nothing could be captured or written.
    void failed();
    // The run is over, whatever came of it.
    void finished();

private:
    QCoro::Task<> run(Kind kind);
    ChatSession &session() const;

    QPointer<QWindow> m_window;
    std::shared_ptr<ScreenCapture> m_service;
    QPointer<ChatSession> m_session;
    bool m_asking = false;
    Kind m_askedKind = FullScreen;
};
