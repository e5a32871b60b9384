#pragma once

#include <QString>

// A link in the pet's answer is the model's words, and a prompt hidden in a page or
// a screenshot can choose them. So a link opens only when the user clicks it, and
// only when it leads to a web page or a mail: never a local file, a share, a script
// or another program's own address scheme.
namespace AnswerLinks {

// Why the link may not open, in plain words for the log; empty when it may.
QString refusal(const QString &link);

// Hands the link to the desktop's opener when the rule allows it, and logs why
// not otherwise. True when it was handed on.
bool open(const QString &link);

} // namespace AnswerLinks
