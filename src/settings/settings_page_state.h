#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The settings page's own logic: its block headers, the dark-theme switch and
// the hotkey action. Sections that load their own data sit in the page beside it.
class SettingsPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString title READ title CONSTANT)
    // Five maps in page order: key (the block's slot name), title, subtitle.
    Q_PROPERTY(QVariantList blocks READ blocks CONSTANT)
    Q_PROPERTY(QString manageRemindersText READ manageRemindersText CONSTANT)
    Q_PROPERTY(QString darkThemeTitle READ darkThemeTitle CONSTANT)
    Q_PROPERTY(QString darkThemeSubtitle READ darkThemeSubtitle CONSTANT)
    Q_PROPERTY(QString launchOnStartupTitle READ launchOnStartupTitle CONSTANT)
    Q_PROPERTY(QString hotkeyActionTitle READ hotkeyActionTitle CONSTANT)
    Q_PROPERTY(QStringList hotkeyModeNames READ hotkeyModeNames CONSTANT)
    Q_PROPERTY(int hotkeyModeIndex READ hotkeyModeIndex NOTIFY hotkeyModeIndexChanged)
public:
    explicit SettingsPageState(QObject *parent = nullptr);

    QString title() const { return QStringLiteral("Pet Settings"); }
    QVariantList blocks() const;
    QString manageRemindersText() const { return QStringLiteral("Manage Reminders"); }
    QString darkThemeTitle() const { return QStringLiteral("Dark Theme"); }
    QString darkThemeSubtitle() const { return QStringLiteral("Toggle between light and dark cyber-glass theme"); }
    // Named after what starts the program on this system.
    static QString launchOnStartupTitle();
    QString hotkeyActionTitle() const { return QStringLiteral("Global Shortcut Action"); }
    QStringList hotkeyModeNames() const;

    // The stored values of the drop-down's items, in item order.
    static QStringList hotkeyModeValues();
    // The item showing `storedMode`; any unknown value shows as the first item.
    static int hotkeyModeIndexFor(const QString &storedMode);
    int hotkeyModeIndex() const { return m_hotkeyModeIndex; }

    // Reads the stored action once; a failing read keeps the first item shown.
    Q_INVOKABLE void loadSettings();
    // Shows the chosen item at once and stores its value; a failing write is
    // reported through `errorOccurred`.
    Q_INVOKABLE void updateHotkeyMode(int index);
    // Stores the flag in the keyring, then switches the whole program's look.
    // A keyring failure leaves the look as it was and is reported.
    Q_INVOKABLE void setDarkTheme(bool dark);

    void classBegin() override {}
    void componentComplete() override { loadSettings(); }

signals:
    void hotkeyModeIndexChanged();
    // A failure the user must hear about, in the program's own words.
    void errorOccurred(const QString &message);

private:
    void setHotkeyModeIndex(int index);

    int m_hotkeyModeIndex = 0;
};
