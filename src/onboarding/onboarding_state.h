#pragma once

#include "secure_key_storage.h"
#include "settings_flags.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Where the onboarding keeps what it is given: the key in the keyring, the flag
// through the settings flags; the real ones unless a test says otherwise.
struct OnboardingKeyring
{
    std::function<QCoro::Task<bool>()> isUsable = SecureKeyStorage::isUsable;
    std::function<QCoro::Task<KeyringWrite>(QString key)> saveApiKey = SecureKeyStorage::saveApiKey;
    std::function<QCoro::Task<KeyringWrite>()> completeOnboarding = [] {
        return SettingsFlags::completeOnboarding();
    };
};

// The first-run pages: which page shows, what "Next" does, and finishing, which
// stores the typed key (trimmed, when there is one) and then the flag that the
// onboarding is done, in that order, before the pet takes over. A failure of
// either write stops there and is told; the typed key stays in its field.
//
// Without a keyring the key cannot be kept, and the page says so instead of
// pretending: the key field is off and finishing stores only the flag (which
// needs no keyring). A keyring that fails only when the key is written turns the
// page the same way, with the failure told, so the next press goes on without it.
class OnboardingState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool onLastPage READ onLastPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool finishing READ finishing NOTIFY finishingChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(bool keyringMissing READ keyringMissing NOTIFY keyringMissingChanged)
public:
    static constexpr int pages = 3;

    explicit OnboardingState(QObject *parent = nullptr);

    void setKeyring(OnboardingKeyring keyring) { m_keyring = std::move(keyring); }

    int currentPage() const { return m_currentPage; }
    // The page view reports the page it shows (a swipe, or the move "Next" asked for).
    void setCurrentPage(int page);
    int pageCount() const { return pages; }
    bool onLastPage() const { return m_currentPage >= pages - 1; }
    bool finishing() const { return m_finishing; }
    QString failure() const { return m_failure; }
    bool keyringMissing() const { return m_keyringMissing; }

    // Asks whether a keyring answers, for the key field.
    void checkKeyring();
    void classBegin() override {}
    void componentComplete() override { checkKeyring(); }

    // "Next": on the last page it finishes; before it, asks the view to move on.
    Q_INVOKABLE void next(const QString &typedKey);
    // "Skip" or "Get Started". Ignored while a finish is already under way.
    Q_INVOKABLE void finish(const QString &typedKey);

signals:
    void currentPageChanged();
    void finishingChanged();
    void failureChanged();
    void keyringMissingChanged();
    // The view should slide to this page.
    void moveRequested(int page);
    // The key (if any) and the flag are stored: the pet takes the window.
    void finished();

private:
    struct Stored
    {
        QString failure;
        bool keyringMissing = false;
    };
    // Takes its own copy of the keyring: it may outlive the page.
    static QCoro::Task<Stored> store(OnboardingKeyring keyring, QString key);
    void setFailure(const QString &failure);
    void setKeyringMissing(bool missing);

    OnboardingKeyring m_keyring;
    int m_currentPage = 0;
    bool m_finishing = false;
    QString m_failure;
    bool m_keyringMissing = false;
};
