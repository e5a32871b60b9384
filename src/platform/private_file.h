#pragma once

#include <QFile>
#include <QString>
#include <memory>

// Creates a new file that only this user can read and write, open for writing.
// Fails (null, with `error` set) when the name exists in any form, a file, a
// folder or a link, so a name another local user placed first in a shared
// folder is never written through.
namespace PrivateFile {

std::unique_ptr<QFile> createNew(const QString &path, QString *error);

} // namespace PrivateFile
