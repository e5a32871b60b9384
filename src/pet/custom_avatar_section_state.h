#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The custom avatar block of the settings page: the stored picture (or none),
// choosing a new one, which is copied into the documents folder under a name
// of our own and stored as `petImagePath`, and going back to the default pet.
// The pet window follows the stored path by itself. Copies are never deleted.
class CustomAvatarSectionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The stored path when its file is there; a path whose file is gone counts as no custom avatar.
    Q_PROPERTY(bool hasCustomAvatar READ hasCustomAvatar NOTIFY changed)
    Q_PROPERTY(QString imagePath READ displayedPath NOTIFY changed)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY changed)
    // A pick (the picker open included) or a reset is under way: both buttons wait.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Where the picker opens: the pictures folder, or the home folder without one.
    Q_PROPERTY(QUrl pickerFolder READ pickerFolder CONSTANT)
public:
    explicit CustomAvatarSectionState(QObject *parent = nullptr);

    // Tests fix the clock (milliseconds since the epoch) and the documents folder.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    void setDocumentsFolder(const QString &folder) { m_documents = folder; }

    bool hasCustomAvatar() const { return m_hasCustomAvatar; }
    const std::optional<QString> &storedPath() const { return m_path; }
    QString displayedPath() const;
    QUrl imageSource() const;
    bool busy() const { return m_busy; }
    static QUrl pickerFolder();

    // Reads the stored path and tests its file again.
    Q_INVOKABLE void load();
    // The picker is about to open.
    Q_INVOKABLE void beginPick();
    // The picker closed: the chosen file, or an empty URL when it was cancelled.
    Q_INVOKABLE void finishPick(const QUrl &picked);
    Q_INVOKABLE void resetToDefault();

signals:
    void changed();
    void snackBar(const QString &message);

private:
    void setPath(const std::optional<QString> &path);
    void setBusy(bool busy);
    // Stores the path as `petImagePath`; an empty text when it worked, else why not.
    QString store(const std::optional<QString> &path);

    std::optional<QString> m_path;
    bool m_hasCustomAvatar = false;
    bool m_busy = false;
    std::function<qint64()> m_now;
    QString m_documents;
};
