#pragma once

#include <QString>
#include <optional>

// How this system opens a path the user picked for a shortcut: programs are
// started, folders and documents go to whatever the desktop opens them with.
// Each OS keeps its rule in platform/<os>/path_opener.cpp.
namespace PathOpener {

// Why an attempt failed, in words fit for the debug log; nothing on success.
using Failure = std::optional<QString>;

// Hands a path to the desktop's default handler: the file manager for a folder,
// the associated program for a document. Tests put their own in its place.
class DesktopHandler
{
public:
    virtual ~DesktopHandler() = default;
    virtual Failure open(const QString &path) = 0;
};

// The system's own handler.
DesktopHandler &systemDesktop();

// Starts `path` as a program or hands it to `desktop`, by this system's rule.
// The path is always one whole argument, never text for a shell.
Failure open(const QString &path, DesktopHandler &desktop);

} // namespace PathOpener
