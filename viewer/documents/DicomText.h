#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

namespace viewer {

/// The DICOM library keeps a text as the bytes that it read. They are taken as UTF-8 where they are valid
/// as that, and as Latin-1 otherwise.
inline QString readableText(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes));
    return utf8.hasError() ? QString::fromLatin1(QByteArrayView(bytes)) : text;
}

} // namespace viewer
