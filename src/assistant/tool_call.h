#pragma once

#include <QString>

// A function the model asked to call, whole: its name and its arguments as the
// JSON text it wrote.
struct ToolCall
{
    QString name;
    QString arguments;

    bool operator==(const ToolCall &) const = default;
};
