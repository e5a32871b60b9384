/*
 * Each path comes straight from a string-literal macro the build defines, with the given name
 * appended for files.
 */
#include "test_paths.h"

namespace TestPaths {

QString pawletBinary()
{
    return QStringLiteral(PAWLET_BINARY);
}

QString supportFile(const QString &name)
{
    return QStringLiteral(PAWLET_TEST_SUPPORT_SRC "/") + name;
}

QString builtHelper(const QString &name)
{
    return QStringLiteral(PAWLET_TEST_SUPPORT_BIN "/") + name;
}

} // namespace TestPaths
