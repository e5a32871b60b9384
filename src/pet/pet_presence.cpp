/*
 * Ties the idle watcher's away and back signals to the pet's nap, and the full-screen watcher to
 * the window stepping aside, both under the stored settings. start() gives the pet window to the
 * full-screen watcher, applies the settings, and applies them again on each store change. apply()
 * restarts idle watching only when naps or their time changed, and re-checks stepping aside only
 * when that setting changed. A reaction that wakes the pet stops idle watching for one nap time
 * before watchIdle resumes it.
 */
#include "pet_presence.h"

#include "config_store.h"
#include "fullscreen_watch.h"
#include "pet_animation.h"
#include "pet_log.h"
#include "store_error.h"
#include "store_watch.h"
#include "user_idle.h"
#include "window_service.h"

PetPresence::PetPresence(PetAnimation &pet, WindowService &window, std::unique_ptr<UserIdle> idle,
                         std::unique_ptr<FullScreenWatch> fullScreen, QObject *parent)
    : QObject(parent), m_pet(pet), m_window(window), m_idle(std::move(idle)),
      m_fullScreen(std::move(fullScreen))
{
    connect(m_idle.get(), &UserIdle::away, &m_pet, [this] { m_pet.setAway(true); });
    connect(m_idle.get(), &UserIdle::back, &m_pet, [this] { m_pet.setAway(false); });
    connect(m_idle.get(), &UserIdle::supportChanged, this, [this] {
        PAWLET_LOG(lcPet) << QStringLiteral("Naps: ") + m_idle->detail();
        // Support changed, so a nap in progress ends here instead of waiting for a back signal.
        m_pet.setAway(false);
        emit availabilityChanged();
    });
    m_wokenPause.setSingleShot(true);
    connect(&m_wokenPause, &QTimer::timeout, this, &PetPresence::watchIdle);
    connect(&m_pet, &PetAnimation::wokenByReaction, this, [this] {
        // Idle watching pauses so the pet does not doze off again at once; while naps are on,
        // m_wokenPause resumes it through watchIdle after a whole nap time.
        m_idle->stop();
        if (m_naps)
            m_wokenPause.start(m_napTime);
    });
    connect(m_fullScreen.get(), &FullScreenWatch::fullScreenChanged, this, &PetPresence::stepAsideIfNeeded);
}

PetPresence::~PetPresence() = default;

void PetPresence::start(QWindow *petWindow)
{
    PAWLET_LOG(lcPet) << QStringLiteral("Naps: ") + m_idle->detail();
    PAWLET_LOG(lcPet) << QStringLiteral("Full-screen windows: ") + m_fullScreen->detail();
    m_fullScreen->setPetWindow(petWindow);
    loadConfig();
    StoreWatch::follow(PetConfig::table, this, [this] { loadConfig(); });
}

void PetPresence::loadConfig()
{
    try {
        apply(ConfigStore().get());
    } catch (const StoreError &error) {
        // The settings in force stay as they were.
        PAWLET_WARN(lcPet) << error.message();
    }
}

namespace {

// For tests and benchmarks, which cannot wait a minute per nap: the nap time in
// milliseconds, in place of the stored minutes.
std::optional<std::chrono::milliseconds> napTimeForTests()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue(PetPresence::napTimeVariable, &ok);
    // An unset, non-numeric, zero or negative value falls back to the stored minutes.
    if (ok && ms > 0)
        return std::chrono::milliseconds(ms);
    return std::nullopt;
}

} // namespace

void PetPresence::apply(const PetConfig &config)
{
    const std::chrono::milliseconds napTime =
        napTimeForTests().value_or(std::chrono::minutes(config.napMinutes));
    if (config.napWhenAway != m_naps || napTime != m_napTime) {
        m_naps = config.napWhenAway;
        m_napTime = napTime;
        watchIdle();
    }
    if (config.hideDuringFullScreen != m_hideDuringFullScreen) {
        m_hideDuringFullScreen = config.hideDuringFullScreen;
        stepAsideIfNeeded();
    }
}

void PetPresence::watchIdle()
{
    // A pause pending after a reaction is dropped, since the settings take over from here.
    m_wokenPause.stop();
    if (m_naps) {
        m_idle->start(m_napTime);
    } else {
        m_idle->stop();
        // With naps off, a pet that is asleep now wakes.
        m_pet.setAway(false);
    }
}

void PetPresence::stepAsideIfNeeded()
{
    m_window.setSteppedAside(m_hideDuringFullScreen && m_fullScreen->fullScreen());
}

bool PetPresence::napsAvailable() const
{
    return m_idle->supported();
}

bool PetPresence::fullScreenAvailable() const
{
    return m_fullScreen->supported();
}
