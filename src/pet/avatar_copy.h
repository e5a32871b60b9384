#pragma once

#include <QCoroTask>
#include <QString>

namespace AvatarCopy {

// Where the copy of a picked picture goes: "custom_pet_avatar_", the clock in
// milliseconds and the picked file's extension as it is written ("PNG" stays
// "PNG"), joined to the folder with the platform's separator. The extension
// is taken from the file's name only, so a dot in a folder's name is no
// extension; a name without one gives a copy without one.
QString pathFor(const QString &folder, const QString &picked, qint64 nowMs);

// Copies `from` to `to` off the UI thread; an older file of that name is
// replaced whole or not at all. Gives the reason in the program's words when
// it fails (the picked file vanished or cannot be read, the folder cannot be
// written, the file would be copied onto itself), else an empty text.
QCoro::Task<QString> copy(QString from, QString to);

} // namespace AvatarCopy
