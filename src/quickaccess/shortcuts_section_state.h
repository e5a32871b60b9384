#pragma once

#include "shortcut_list_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The shortcuts editor of the settings page: the list, and one form that adds a
// shortcut or edits one. Every change is written to the store at once; the
// quick-access menu reads it again when the settings page closes.
class ShortcutsSectionState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ShortcutListModel *model READ model CONSTANT)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY changed)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY changed)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString doubleTapTargetText READ doubleTapTargetText NOTIFY changed)
    Q_PROPERTY(QString tripleTapTargetText READ tripleTapTargetText NOTIFY changed)
    Q_PROPERTY(bool addButtonShown READ addButtonShown NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY changed)
    Q_PROPERTY(bool limitNoteShown READ limitNoteShown NOTIFY changed)
    Q_PROPERTY(int maxShortcuts READ shortcutLimit CONSTANT)
public:
    static constexpr int maxShortcuts = 6;

    explicit ShortcutsSectionState(QObject *parent = nullptr);

    // Milliseconds since the epoch, for new ids; tests fix it.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }

    // The last component of a path: "calc.exe" for C:\Tools\calc.exe, "" for D:\.
    static QString basename(const QString &path);

    ShortcutListModel *model() { return &m_model; }
    const QList<QuickAccessShortcut> &shortcuts() const { return m_model.shortcuts(); }
    bool formOpen() const { return m_formOpen; }
    QString formTitle() const;
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    QString iconText() const { return m_iconText; }
    void setIconText(const QString &text);
    const std::optional<QString> &doubleTapPath() const { return m_doubleTapPath; }
    const std::optional<QString> &tripleTapPath() const { return m_tripleTapPath; }
    QString doubleTapTargetText() const { return targetText(m_doubleTapPath); }
    QString tripleTapTargetText() const { return targetText(m_tripleTapPath); }
    bool addButtonShown() const { return !m_formOpen; }
    bool addEnabled() const { return shortcuts().size() < maxShortcuts; }
    bool limitNoteShown() const { return !m_formOpen && !addEnabled(); }
    int shortcutLimit() const { return maxShortcuts; }

    // Reads the labelled shortcuts; a failing read keeps the list shown.
    Q_INVOKABLE void load();
    // Opens the form empty, for a new shortcut.
    Q_INVOKABLE void startAdd();
    // Opens the form on the listed shortcut, dropping whatever was typed.
    Q_INVOKABLE void startEdit(int index);
    // Closes the form; nothing is stored.
    Q_INVOKABLE void cancelForm();
    // A chosen file or folder for the double (true) or triple tap. An empty
    // URL (a cancelled picker) leaves the target as it was.
    Q_INVOKABLE void choosePath(bool doubleTap, const QUrl &picked);
    // Stores the form; a blank label does nothing and leaves the form open, and
    // so does a failing write.
    Q_INVOKABLE void save();
    // Deletes at once, without asking; an open form stays as it is.
    Q_INVOKABLE void deleteShortcut(int index);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void changed();
    void labelTextChanged();
    void iconTextChanged();

private:
    static QString targetText(const std::optional<QString> &path);
    void openForm(std::optional<QuickAccessShortcut> editing, const QString &label, const QString &icon,
                  std::optional<QString> doubleTap, std::optional<QString> tripleTap);

    ShortcutListModel m_model;
    std::optional<QuickAccessShortcut> m_editing;
    bool m_formOpen = false;
    QString m_labelText;
    QString m_iconText;
    std::optional<QString> m_doubleTapPath;
    std::optional<QString> m_tripleTapPath;
    std::function<qint64()> m_now;
};
