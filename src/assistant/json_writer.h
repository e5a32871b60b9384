#pragma once

#include <QByteArray>
#include <QStringView>

// The request bodies are written by hand, because the member order is part of
// the wire format (a JSON object type would sort them) and a screenshot's
// base64 should be copied once, not through a document.
namespace JsonWriter {

// `text` as a JSON string literal, escaped as little as JSON allows.
void appendString(QByteArray &out, QStringView text);

} // namespace JsonWriter
