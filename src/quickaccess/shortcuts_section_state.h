#pragma once

#include "shortcut.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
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
    // One map per listed shortcut: label, subtitle.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY changed)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY changed)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString doubleTapTargetText READ doubleTapTargetText NOTIFY changed)
    Q_PROPERTY(QString tripleTapTargetText READ tripleTapTargetText NOTIFY changed)
    Q_PROPERTY(bool addButtonShown READ addButtonShown NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY changed)
    Q_PROPERTY(bool limitNoteShown READ limitNoteShown NOTIFY changed)
    // The "Open what?" choice, in order: one map per answer with text and kind ("folder" or "file").
    Q_PROPERTY(QVariantList pickChoices READ pickChoices CONSTANT)
    Q_PROPERTY(QString pickTitle READ pickTitle CONSTANT)
    Q_PROPERTY(QString labelFieldLabel READ labelFieldLabel CONSTANT)
    Q_PROPERTY(QString labelHint READ labelHint CONSTANT)
    Q_PROPERTY(QString iconFieldLabel READ iconFieldLabel CONSTANT)
    Q_PROPERTY(QString iconHint READ iconHint CONSTANT)
    Q_PROPERTY(QString doubleTapHeading READ doubleTapHeading CONSTANT)
    Q_PROPERTY(QString tripleTapHeading READ tripleTapHeading CONSTANT)
    Q_PROPERTY(QString pickText READ pickText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(QString addText READ addText CONSTANT)
    Q_PROPERTY(QString limitNote READ limitNote CONSTANT)
public:
    static constexpr int maxShortcuts = 6;

    explicit ShortcutsSectionState(QObject *parent = nullptr);

    // Milliseconds since the epoch, for new ids; tests fix it.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }

    // The last component of a path: "calc.exe" for C:\Tools\calc.exe, "" for D:\.
    Q_INVOKABLE static QString basename(const QString &path);

    QVariantList rows() const;
    const QList<QuickAccessShortcut> &shortcuts() const { return m_shortcuts; }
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
    bool addEnabled() const { return m_shortcuts.size() < maxShortcuts; }
    bool limitNoteShown() const { return !m_formOpen && !addEnabled(); }

    QVariantList pickChoices() const;
    QString pickTitle() const { return QStringLiteral("Open what?"); }
    QString labelFieldLabel() const { return QStringLiteral("Label"); }
    QString labelHint() const { return QStringLiteral("e.g. Calculator"); }
    QString iconFieldLabel() const { return QStringLiteral("Icon name"); }
    QString iconHint() const { return QStringLiteral("star, folder, calculate, web…"); }
    QString doubleTapHeading() const { return QStringLiteral("2× tap:"); }
    QString tripleTapHeading() const { return QStringLiteral("3× tap:"); }
    QString pickText() const { return QStringLiteral("Pick"); }
    QString cancelText() const { return QStringLiteral("Cancel"); }
    QString saveText() const { return QStringLiteral("Save"); }
    QString addText() const { return QStringLiteral("Add Shortcut"); }
    QString limitNote() const { return QStringLiteral("Maximum 6 shortcuts reached."); }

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

    QList<QuickAccessShortcut> m_shortcuts;
    std::optional<QuickAccessShortcut> m_editing;
    bool m_formOpen = false;
    QString m_labelText;
    QString m_iconText;
    std::optional<QString> m_doubleTapPath;
    std::optional<QString> m_tripleTapPath;
    std::function<qint64()> m_now;
};
