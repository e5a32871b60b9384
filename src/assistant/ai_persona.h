#pragma once

#include <QString>

// Who the pet is, told to the model before every conversation, whoever answers.
namespace AiPersona {

extern const QString text;

} // namespace AiPersona
