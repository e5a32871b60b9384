#include "private_file.h"

std::unique_ptr<QFile> PrivateFile::createNew(const QString &path, QString *error)
{
    // The temporary folder is the user's own on Windows; NewOnly refuses an existing name.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = file->errorString();
        return nullptr;
    }
    return file;
}
