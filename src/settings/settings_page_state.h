#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The settings page's own logic: the dark-theme switch and the hotkey action. Sections that load their own
// data sit in the page beside it.
class SettingsPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int hotkeyModeIndex READ hotkeyModeIndex NOTIFY hotkeyModeIndexChanged)
public:
    explicit SettingsPageState(QObject *parent = nullptr);

    // The stored values of the drop-down's items, in item order ("Hide / Show
    // Pet", "Open AI Chat" on the page).
    static QStringList hotkeyModeValues();
    // The item showing `storedMode`; any unknown value shows as the first item.
    static int hotkeyModeIndexFor(const QString &storedMode);
    int hotkeyModeIndex() const { return m_hotkeyModeIndex; }

    // Reads the stored action once; a failing read keeps the first item shown.
    void loadSettings();
    // Shows the chosen item at once and stores its value; a failing write is
    // reported through `errorOccurred`.
    Q_INVOKABLE void updateHotkeyMode(int index);
    // Stores the flag (in the keyring, or the local store when no keyring can be
    // used), then switches the whole program's look. A write neither could take
    // leaves the look as it was and is reported.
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
