#pragma once

#include <QString>

// Where the program under test and the harness files are. Only test_paths.cpp
// knows the folders (compiled into it), so every other test file compiles the
// same in every checkout and ccache shares it between clones.
namespace TestPaths {

// The built `pawlet` executable.
QString pawletBinary();
// A file among the harness's scripts and fixtures: tests/support/<name> in the sources.
QString supportFile(const QString &name);
// A helper program built beside the tests.
QString builtHelper(const QString &name);

} // namespace TestPaths
