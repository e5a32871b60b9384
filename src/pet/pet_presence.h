#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class FullScreenWatch;
class PetAnimation;
class QWindow;
class UserIdle;
class WindowService;
struct PetConfig;

// Keeps the pet out of the way when it is not needed: it naps while the user is
// away from the desktop and steps aside while a full-screen window (a film, a
// game, a presentation) is in front on its screen, as far as the settings allow
// and the desktop can tell.
class PetPresence : public QObject
{
    Q_OBJECT
public:
    PetPresence(PetAnimation &pet, WindowService &window, std::unique_ptr<UserIdle> idle,
                std::unique_ptr<FullScreenWatch> fullScreen, QObject *parent = nullptr);
    ~PetPresence() override;

    // Test-only: a nap time in milliseconds that takes the stored minutes' place.
    static constexpr const char *napTimeVariable = "PAWLET_TEST_NAP_MS";

    // From now on follows the stored settings, for the pet in `petWindow`.
    void start(QWindow *petWindow);
    // Applies settings as stored (start() reads them, and again on every change).
    void apply(const PetConfig &config);

    // Whether this desktop tells when the user is away, and about full-screen windows.
    bool napsAvailable() const;
    bool fullScreenAvailable() const;

signals:
    void availabilityChanged();

private:
    void loadConfig();
    void watchIdle();
    void stepAsideIfNeeded();

    PetAnimation &m_pet;
    WindowService &m_window;
    std::unique_ptr<UserIdle> m_idle;
    std::unique_ptr<FullScreenWatch> m_fullScreen;
    bool m_naps = false;
    std::chrono::milliseconds m_napTime{0};
    bool m_hideDuringFullScreen = false;
    // After a reminder woke the pet with nobody there: it dozes off again only
    // after a whole nap time.
    QTimer m_wokenPause;
};
